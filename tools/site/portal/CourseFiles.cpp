#include <QStringList>

#include "site/portal/Course.h"

namespace kalvo::site {
namespace {

using enum CourseItem::Kind;

// Writes one content-packaging manifest, collecting the resources of its items on the way.
class Manifest {
public:
    static QString group(const QString& id, const QString& title, const QString& items) {
        return QString("<item identifier=\"%1\"><title>%2</title>\n%3</item>\n")
            .arg(id, title.toHtmlEscaped(), items);
    }

    QString link(const QString& id, const QString& title, const QString& href) {
        m_resources +=
            QString("<resource identifier=\"res_%1\" type=\"webcontent\" href=\"%2\"/>\n").arg(id, href);
        return QString("<item identifier=\"%1\" identifierref=\"res_%1\"><title>%2</title></item>\n")
            .arg(id, title.toHtmlEscaped());
    }

    QString section(const QString& name) {
        QString items;
        for (const CourseItem& item : courseItems()) {
            if (item.section == name)
                items += item.kind == lesson ? levelsOf(item)
                                             : link("sco_" + item.itemId, item.title, item.pagePath({}));
        }
        return items;
    }

    QString text(const QString& title, const QString& items) const {
        return QString(R"(<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier="kalvo" xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2">
<organizations default="course"><organization identifier="course"><title>%1</title>
%2</organization></organizations>
<resources>
%3</resources>
</manifest>
)")
            .arg(title.toHtmlEscaped(), items, m_resources);
    }

private:
    QString levelsOf(const CourseItem& item) {
        QString items;
        for (const QString& level : item.levels())
            items += link("sco_" + item.itemId + '_' + level, "レベル" + level + "で学習する",
                          item.pagePath(level));
        return group("lesson_" + item.itemId, item.title, items);
    }

    QString m_resources;
};

}  // namespace

QMap<QString, QString> courseFiles() {
    QMap<QString, QString> files;
    for (const CourseItem& item : courseItems()) {
        if (item.kind != lesson && item.kind != video && item.kind != test)
            continue;
        for (const QString& level : item.levels())
            files[item.pagePath(level)] = item.startPage(level);
    }

    Manifest whole;
    QString sections;
    QString subManifests;
    int number = 0;
    for (const QString& section : courseSections()) {
        const QString id = QString::number(++number);
        const QString path = "section" + id + "_imsmanifest.xml";
        Manifest part;
        const QString items = part.section(section);
        files[path] = part.text(section, items);
        sections += Manifest::group("section_" + id, section, whole.section(section));
        subManifests += whole.link("manifest_" + id, section, path);
    }
    files["kalvoAll_imsmanifest.xml"] =
        whole.text("サンプル講座", sections + Manifest::group("parts", "科目別の目次", subManifests));
    return files;
}

}  // namespace kalvo::site
