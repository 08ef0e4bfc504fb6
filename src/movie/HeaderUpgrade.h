#pragma once

#include <QByteArray>

#include "platform/Result.h"

namespace kalvo {

bool needsHeaderUpgrade(const QByteArray& bytes);

// Makes a movie file of version 8 or below a plain file of version 10 whose first record, the file
// attributes, has the script flag set. Later versions are handed back as they are.
Result<QByteArray> upgradeHeader(const QByteArray& bytes);

}  // namespace kalvo
