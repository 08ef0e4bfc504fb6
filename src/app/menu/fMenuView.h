#pragma once

#include <QPointer>

#include "core/tree/MyObjFlattenedList.h"
#include "core/views/ViewInterfaces.h"

namespace kalvo {

class AppRoot;
class ContentLauncher;
class HttpCall;

// The course menu: the tree of a manifest on the content server, whose entries open content or
// another manifest.
class fMenuView : public MenuView {
    Q_OBJECT
    QML_NAMED_ELEMENT(CourseMenu)
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(kalvo::MyObjFlattenedList* tree READ tree CONSTANT)
    Q_PROPERTY(QString label MEMBER m_label NOTIFY changed)
    Q_PROPERTY(bool loading MEMBER m_loading NOTIFY changed)
    Q_PROPERTY(bool listVisible MEMBER m_listVisible NOTIFY changed)
    Q_PROPERTY(bool hasPortal READ hasPortal CONSTANT)
    Q_PROPERTY(double headerHeight READ headerHeight NOTIFY changed)
public:
    fMenuView(AppRoot& root, ContentLauncher& launcher);

    QString siteUrl() const override { return m_siteUrl; }
    MyObjFlattenedList* tree() { return &m_tree; }
    bool hasPortal() const;
    double headerHeight() const;

    // Shows the manifest at that path below siteUrl().
    void loadManifestFunc(const QString& path);
    Q_INVOKABLE void loadCourseManifest();
    Q_INVOKABLE void openRow(int row);
    Q_INVOKABLE void backToPortal();

private:
    AppRoot& m_root;
    ContentLauncher& m_launcher;
    const QString m_siteUrl;
    MyObjFlattenedList m_tree;
    QPointer<HttpCall> m_manifest;
    QString m_label;
    bool m_loading = false;
    bool m_listVisible = false;
};

}  // namespace kalvo
