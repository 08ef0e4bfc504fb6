/*
 * Turns a bitmap record into a 32-bit image, opaque or premultiplied. readBitmap() steps over the
 * id and chooses by record code between zlib-packed pixels, unpacked row by row, and JPEG, PNG or
 * GIF data handed to Qt's image reader. The BitReader carries the position from step to step, so
 * fields must be read in file order. Sizes are checked before pixels are unpacked or decoded, and
 * a refused size gives a null image.
 */
#include "movie/format/Bitmaps.h"

#include "movie/format/BitReader.h"
#include "movie/format/Inflate.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

namespace kalvo {

namespace {

QImage::Format pixelFormat(bool hasAlpha) {
    return hasAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

bool isAcceptable(QSize size) {
    return !size.isEmpty() && qint64(size.width()) * size.height() <= maxBitmapPixels;
}

// The file's colours are premultiplied already, but lossy coding can lift one above its alpha.
QRgb premultiplied(int red, int green, int blue, int alpha) {
    return qRgba(std::min(red, alpha), std::min(green, alpha), std::min(blue, alpha), alpha);
}

// Empty unless the stream holds at least that much.
QByteArray inflateExactly(QByteArrayView stream, qsizetype size) {
    QByteArray bytes;
    // With the limit at the wanted size, a longer stream is cut there and accepted; a shorter one
    // comes out empty.
    inflateInto(bytes, stream, size, size);
    return bytes.size() == size ? bytes : QByteArray();
}

// Tables and picture come as separate JPEG streams, often behind a stray end and start marker.
// A decoder wants one stream, so every such marker before the picture's data is dropped.
QByteArray joinJpegStreams(const QByteArray& streams) {
    enum Marker : quint8 { Start = 0xd8, End = 0xd9, Scan = 0xda, Padding = 0xff };

    QByteArray joined("\xff\xd8");
    qsizetype at = 0;
    // Four bytes must be left for a marker and its length. From the scan marker on, the rest is
    // copied unchanged, as picture data is not divided into segments with lengths.
    while (at + 4 <= streams.size() && quint8(streams[at]) == Padding && quint8(streams[at + 1]) != Scan) {
        const quint8 marker = streams[at + 1];
        if (marker == Padding) {
            at += 1;
        } else if (marker == Start || marker == End) {
            at += 2;
        } else {
            // The length counts its own two bytes but not the marker's: 0x00 0x43 stands for 2 +
            // 67 = 69 bytes to copy.
            const qsizetype length = 2 + (quint8(streams[at + 2]) << 8 | quint8(streams[at + 3]));
            joined += streams.mid(at, length);
            at += length;
        }
    }
    return joined + streams.mid(at);
}

QImage decodeImage(QByteArray bytes, const char* format) {
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    // The size is asked for first, so a picture too large is refused before its pixels are
    // decoded. An unknown size is invalid and refused too.
    const QImage image = isAcceptable(reader.size()) ? reader.read() : QImage();
    return image.convertToFormat(pixelFormat(image.hasAlphaChannel()));
}

void addAlpha(QImage& image, QByteArrayView stream) {
    const QByteArray alphas = inflateExactly(stream, qsizetype(image.width()) * image.height());
    image.convertTo(pixelFormat(true));
    // Rows of 32-bit pixels have no padding, so one pointer can run through the whole image beside
    // the alphas. If the stream held too few, the list is empty and no pixel changes.
    auto* pixel = reinterpret_cast<QRgb*>(image.bits());
    for (const char alpha : alphas) {
        *pixel = premultiplied(qRed(*pixel), qGreen(*pixel), qBlue(*pixel), quint8(alpha));
        ++pixel;
    }
}

QImage readJpeg(RecordCode code, BitReader& reader, QByteArrayView sharedTables) {
    const bool hasAlpha = code == RecordCode::JpegWithAlpha || code == RecordCode::JpegWithDeblocking;
    // With alpha, the length parts the picture from the alpha stream behind it; otherwise the
    // picture takes the whole rest.
    const qsizetype length = hasAlpha ? reader.u32() : reader.remaining();
    reader.skip(code == RecordCode::JpegWithDeblocking ? 2 : 0);
    QByteArray bytes = reader.bytes(length).toByteArray();

    if (bytes.startsWith("\x89PNG"))
        return decodeImage(bytes, "png");
    if (bytes.startsWith("GIF8"))
        return decodeImage(bytes, "gif");
    if (code == RecordCode::JpegWithSharedTables)
        bytes.prepend(sharedTables);
    QImage image = decodeImage(joinJpegStreams(bytes), "jpeg");
    if (hasAlpha && !image.isNull())
        addAlpha(image, reader.rest());
    return image;
}

QImage readLossless(BitReader& reader, bool hasAlpha) {
    enum Layout { Indexed = 3, FifteenBit = 4, FourBytes = 5 };

    const int layout = reader.u8();
    const int width = reader.u16();
    const int height = reader.u16();
    if (layout < Indexed || layout > FourBytes || !isAcceptable({width, height}))
        return {};
    // The byte holds the count less one, so 255 means a full palette of 256.
    const int colors = layout == Indexed ? reader.u8() + 1 : 0;
    const int colorBytes = hasAlpha ? 4 : 3;
    const int pixelBytes = 1 << (layout - Indexed);
    // Rows are padded to a multiple of four bytes: three pixels of two bytes take 8, not 6.
    const qsizetype rowBytes = (width * pixelBytes + 3) & ~3;
    const QByteArray bytes = inflateExactly(reader.rest(), colors * colorBytes + rowBytes * height);
    QImage image = bytes.isEmpty() ? QImage() : QImage(width, height, pixelFormat(hasAlpha));
    if (image.isNull())
        return {};

    const auto* data = reinterpret_cast<const quint8*>(bytes.constData());
    // Indices beyond the colours read find zeros here, and any byte fits the 256 entries.
    std::array<QRgb, 256> palette{};
    for (int i = 0; i < colors; ++i, data += colorBytes)
        palette[i] = premultiplied(data[0], data[1], data[2], hasAlpha ? data[3] : 255);

    const auto pixelAt = [&](const quint8* at) {
        if (layout == Indexed)
            return palette[*at];
        if (layout == FourBytes)
            return premultiplied(at[1], at[2], at[3], hasAlpha ? at[0] : 255);
        // Stretches 0 to 31 over 0 to 255: 16 becomes 4080 / 31 = 131.
        const auto channel = [value = at[0] << 8 | at[1]](int shift) {
            return (value >> shift & 31) * 255 / 31;
        };
        return qRgb(channel(10), channel(5), channel(0));
    };
    for (int y = 0; y < height; ++y, data += rowBytes) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = pixelAt(data + x * pixelBytes);
    }
    return image;
}

}  // namespace

QImage readBitmap(const Record& record, QByteArrayView sharedJpegTables) {
    BitReader reader(record.body);
    reader.skip(2);
    switch (record.code) {
        case RecordCode::Lossless:
        case RecordCode::LosslessWithAlpha:
            return readLossless(reader, record.code == RecordCode::LosslessWithAlpha);
        case RecordCode::JpegWithSharedTables:
        case RecordCode::Jpeg:
        case RecordCode::JpegWithAlpha:
        case RecordCode::JpegWithDeblocking:
            return readJpeg(record.code, reader, sharedJpegTables);
        default:
            return {};
    }
}

}  // namespace kalvo
