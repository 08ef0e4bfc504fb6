#pragma once

#include <QImage>
#include <QMap>

#include "platform/Xml.h"

namespace kalvo {

// The workbook of the held lesson file at one level, as a content server offers it.
class PrintedWorkbook {
public:
    // `pictures` are stills of the animation scenes, by the scene's `ident`.
    PrintedWorkbook(QString lesson, QString level, QMap<QString, QImage> pictures);

    // The name under which the page refers to a scene's picture.
    static QString pictureName(const QString& lesson, const QString& ident);

    QString html() const;
    QByteArray pdf() const;

private:
    QString sceneRow(xml::Node scene, int number) const;
    QString keywordTable() const;
    QString miniExplanationList() const;

    QString m_lesson;
    QString m_level;
    QMap<QString, QImage> m_pictures;
};

}  // namespace kalvo
