#pragma once

#include <QByteArray>

// Decompresses the zlib streams inside movie files, within a limit.
namespace kalvo {

enum class InflateEnd { Complete, LimitReached, Damaged };

// Appends at most `limit` bytes to `out`. `expected` only sizes the first allocation.
InflateEnd inflateInto(QByteArray& out, QByteArrayView stream, qsizetype expected, qsizetype limit);

}  // namespace kalvo
