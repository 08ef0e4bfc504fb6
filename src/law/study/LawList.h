#pragma once

#include <QHash>

#include "core/tree/MyObj.h"
#include "platform/Result.h"

namespace kalvo {

// A range of a law's articles, by their positions in the law file: from 1, both inclusive.
struct LawRange {
    QString lawFileName;
    QString lawName;
    QString courseLabel;
    int startIndex = 0;
    int endIndex = 0;
};

// The study's menu: the laws, and under each its ranges.
struct LawList {
    MyObj tree;
    // By the id of the range's row. A law's row has none.
    QHash<QString, LawRange> ranges;
};

Result<LawList> readLawList(const QByteArray& bytes);

}  // namespace kalvo
