#pragma once

#include <QtQml/qqmlregistration.h>

#include <QVariantList>

#include "player/workbook/WorkbookScene.h"

namespace kalvo {

// What the workbook shows of the held lesson file. Texts with formats are rich text.
struct WorkbookPage {
    Q_GADGET
    QML_VALUE_TYPE(workbookPage)
    Q_PROPERTY(QString scoNum MEMBER scoNum)
    Q_PROPERTY(QString chapterNum MEMBER chapterNum)
    Q_PROPERTY(QString paragraphNum MEMBER paragraphNum)
    Q_PROPERTY(QString articleNum MEMBER articleNum)
    Q_PROPERTY(QVariantList scenes MEMBER scenes)
    Q_PROPERTY(QVariantList keywords MEMBER keywords)
    Q_PROPERTY(QStringList miniExplanations MEMBER miniExplanations)
    Q_PROPERTY(bool hasMiniExplanations MEMBER hasMiniExplanations)
public:
    static WorkbookPage of(const QString& lesson, const QString& level, const QList<WorkbookScene>& scenes);

    QString scoNum, chapterNum, paragraphNum, articleNum;
    // Maps of sceneNum, title, narration and object.
    QVariantList scenes;
    // Maps of keywordText and keywordDesc.
    QVariantList keywords;
    QStringList miniExplanations;
    // At any level.
    bool hasMiniExplanations = false;
};

}  // namespace kalvo
