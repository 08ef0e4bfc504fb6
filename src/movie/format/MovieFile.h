#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QRectF>

namespace kalvo {

// A movie file with its body decompressed and its header read.
struct MovieFile {
    static constexpr qsizetype maxBodyBytes = 256 << 20;

    // A plain file is shared with the caller, not copied.
    static Result<MovieFile> read(const QByteArray& bytes);

    QByteArrayView records() const { return QByteArrayView(bytes).sliced(firstRecord); }

    // The whole file. Its first eight bytes are as they came, even when they say "compressed".
    QByteArray bytes;
    bool compressed = false;
    int version = 0;
    QRectF stage;
    qreal frameRate = 0;
    int frameCount = 0;
    qsizetype firstRecord = 0;
};

}  // namespace kalvo
