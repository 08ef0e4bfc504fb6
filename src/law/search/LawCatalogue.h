#pragma once

#include <QStringList>

#include "platform/Result.h"

namespace kalvo {

// The laws that the search offers, and the files of the page that shows an item. File names become
// paths in the cache, so one that is not a bare file name reads as empty.
struct LawCatalogue {
    QStringList labels;
    QStringList lawFiles;
    QString dataPathHtml;
    QString dataPathCss;
    QString dataPathXsl;
};

Result<LawCatalogue> readLawCatalogue(const QByteArray& json);

}  // namespace kalvo
