#pragma once

#include <QStringList>

#include "core/views/ViewInterfaces.h"
#include "platform/Result.h"

namespace kalvo {

// One question of the trainer. Movie paths lie below the trainer's folder.
struct QtpItem {
    QString no;
    QString questionFile;
    int ansNum = 0;
    int ansCorrectNum = 0;
    QString processFile;
    bool hasMiddleStep = false;
    QString principleFile;
    // The row of the theme table that it concerns, from 1; 0 for none.
    int article = 0;
    // Each keyword as the mini explanation that it opens.
    QList<miniexpObj> keywords;
};

// The item file of one set: its theme table and its questions.
struct QtpItemFile {
    static Result<QtpItemFile> read(const QByteArray& bytes);

    // Leaves the items of those numbers, in that order and as often as they are named.
    void keepItems(const QStringList& numbers);

    struct Article {
        QString label;
        QString point;
    };
    QString theme;
    QList<Article> articles;
    QList<QtpItem> items;
};

}  // namespace kalvo
