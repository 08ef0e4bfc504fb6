#pragma once

#include "movie/format/Record.h"

#include <QImage>

// Decodes the bitmaps of a movie.
namespace kalvo {

inline constexpr qint64 maxBitmapPixels = 4096 * 4096;

// An opaque or a premultiplied image; a null one when the record is damaged or the bitmap too large.
QImage readBitmap(const Record& record, QByteArrayView sharedJpegTables);

}  // namespace kalvo
