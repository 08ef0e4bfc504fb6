#pragma once

#include <QList>

#include "platform/Result.h"

namespace kalvo {

// A test list: how many questions to draw from which part of the question database.
struct QtiTestList {
    static Result<QtiTestList> read(const QByteArray& bytes);

    qint64 qtiTestTotalQueNum() const;

    QString title;
    QString subtitle;
    bool queRandomMode = true;
    int chapterIdNum = 0;
    // How many questions each paragraph gives, in the order of the paragraphs.
    QList<int> qtiTestItemArray;
};

}  // namespace kalvo
