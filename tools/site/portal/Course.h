#pragma once

#include <QList>
#include <QMap>
#include <QString>

// What the sample course offers. The portal's links, the manifests and the start pages are all made
// from the one table in Course.cpp.
namespace kalvo::site {

struct CourseItem {
    enum class Kind { lesson, video, test, direct, form, graph };

    Kind kind;
    QString itemId;  // also the id of its button on the portal; a lesson's has "-A", "-B" or "-C" added
    QString section;
    QString title;
    QString summary;
    // The lesson number; a test's request name, "kiso1_1_test", which takes its questions from
    // "kiso1_testdb"; a direct activity's page path; a form's name.
    QString name;
    QString classCode = "d1";

    // The levels of difficulty at which it can be opened; one empty text when it has none.
    QStringList levels() const;
    // The page that a launch names, below the content base. Empty for the forms and the graph.
    QString pagePath(const QString& level) const;
    QString startPage(const QString& level) const;
};

const QList<CourseItem>& courseItems();
// The sections that hold content, in order.
QStringList courseSections();

// The manifests and the start pages, by their paths below the content base.
QMap<QString, QString> courseFiles();

}  // namespace kalvo::site
