/*
 * Assembles SWF files from small pieces: numbers and bit fields make up a record's body, record
 * puts code and length in front, and movieFile adds the header and the end record. opened then
 * hands the bytes to the reader and returns the movie. Numbers are stored low byte first, bit
 * fields high bit first. Lengths are given in pixels and stored in twentieths of one.
 */
#pragma once

#include <QRect>
#include <QtEndian>
#include <stdexcept>

#include "movie/Movie.h"

// Movie files put together byte by byte, so that the reader is not only tried on our own writer.
namespace kalvo::test {

// fromHex skips characters that are not hex digits, so spaces may group the bytes.
inline QByteArray hex(const char* digits) {
    return QByteArray::fromHex(digits);
}

inline QByteArray u16(int value) {
    return QByteArray(1, char(value)).append(char(value >> 8));
}

inline QByteArray u32(qint64 value) {
    return u16(int(value & 0xffff)) + u16(int(value >> 16));
}

// Pairs of a width and a value, filled up to a whole byte.
using BitFields = std::vector<std::pair<int, int>>;
// Each call starts on a fresh byte, so fields that share a byte must go into the same call. {1,
// 1}, {2, 1} gives the bits 101 and five zeros, 0xa0. Negative values come out in two's
// complement, cut to the width.
inline QByteArray bits(const BitFields& fields) {
    QByteArray bytes;
    int count = 0;
    for (const auto& [width, value] : fields) {
        for (int bit = width - 1; bit >= 0; --bit, ++count) {
            if (count % 8 == 0)
                bytes.append('\0');
            bytes.back() = char(bytes.back() | (value >> bit & 1) << (7 - count % 8));
        }
    }
    return bytes;
}

inline QByteArray deflated(const QByteArray& bytes) {
    // qCompress puts a length of four bytes before the zlib data, which the file format does not
    // have.
    return qCompress(bytes).mid(4);
}

inline QByteArray record(int code, const QByteArray& body = {}) {
    // The low six bits hold the length, and 63 there says that a 32-bit length follows. A body of
    // 62 bytes is thus the longest in the short form. record(1) gives 1 << 6 = 0x40, stored as 40
    // 00.
    return body.size() < 63 ? u16(code << 6 | int(body.size())) + body
                            : u16(code << 6 | 63) + u32(body.size()) + body;
}

inline const QByteArray showFrame = record(1);

inline QByteArray rect(int width, int height) {
    // Fifteen signed bits hold up to 16383, so a side can be at most 819 pixels.
    return bits({{5, 15}, {15, 0}, {15, width * 20}, {15, 0}, {15, height * 20}});
}

inline QByteArray matrix(int x, int y, double scale = 1) {
    // The scale is a fixed-point number with 16 bits of fraction, so 1 becomes 65536. In 24 signed
    // bits it must stay below 128.
    const int fixed = int(scale * 65536);
    return bits({{1, 1}, {5, 24}, {24, fixed}, {24, fixed}, {1, 0}, {5, 16}, {16, x * 20}, {16, y * 20}});
}

// Straight edges through the points, given in pixels. Style numbers are two bits wide.
inline BitFields edges(const QList<QPoint>& points, int leftFill, int rightFill, int line = 0) {
    // The leading bits announce a move, both fill styles and a line style, so those fields must
    // follow in just this order.
    BitFields fields = {
        {6, 0b001111},  {5, 16},  {16, points[0].x() * 20}, {16, points[0].y() * 20}, {2, leftFill},
        {2, rightFill}, {2, line}};
    for (int i = 1; i < points.size(); ++i) {
        const QPoint step = (points[i] - points[i - 1]) * 20;
        // The width of a step is stored less 2, so 14 stands for the 16 bits used here. Steps are
        // relative to the point before.
        fields.insert(fields.end(), {{2, 0b11}, {4, 14}, {1, 1}, {16, step.x()}, {16, step.y()}});
    }
    return fields;
}

inline BitFields square(int side, int fill = 1, int line = 0) {
    // The points run clockwise on the screen, which puts the inside on the right of the path,
    // where the fill is given.
    return edges({{0, 0}, {side, 0}, {side, side}, {0, side}, {0, 0}}, 0, fill, line);
}

inline QByteArray outline(std::initializer_list<BitFields> runs) {
    BitFields all;
    for (const BitFields& run : runs)
        all.insert(all.end(), run.begin(), run.end());
    // Six zero bits end the outline. The runs are joined before packing because a run need not end
    // on a whole byte.
    all.emplace_back(6, 0);
    return hex("22") + bits(all);
}

// A square of 40 pixels with one fill, whose colours have alpha.
inline QByteArray filledSquare(int id, const QByteArray& fill) {
    return record(32, u16(id) + rect(40, 40) + hex("01") + fill + hex("00") + outline({square(40)}));
}

inline QByteArray place(int depth, int id, int x = 0, int y = 0) {
    return record(26, hex("06") + u16(depth) + u16(id) + matrix(x, y));
}

inline QByteArray clip(int id, int frames, const QByteArray& records) {
    // A clip has its own list of records and needs its own end record.
    return record(39, u16(id) + u16(frames) + records + record(0));
}

// A stage of 100 by 100 at 12 frames a second.
inline QByteArray movieFile(const QByteArray& records, int version = 10, bool compressed = false) {
    // The header always claims one frame, even when the records show more.
    const QByteArray body = rect(100, 100) + hex("000c 0100") + records + record(0);
    // The length covers the 8 bytes in front and the unpacked body, also when the body is stored
    // compressed.
    return QByteArray(compressed ? "CWS" : "FWS") + char(version) + u32(8 + body.size()) +
           (compressed ? deflated(body) : body);
}

inline QByteArray atFrameRate(int rate, QByteArray plainMovie) {
    // The rate stands right behind the stage rectangle, so this fits only uncompressed files from
    // movieFile with its fixed stage.
    return plainMovie.replace(8 + rect(100, 100).size(), 2, u16(rate << 8));
}

inline std::unique_ptr<Movie> opened(const Result<QByteArray>& bytes) {
    // An error already in the argument takes the same way as one from reading: both end in an
    // exception with its message, so a returned movie is never null through a failed read.
    auto movie = bytes ? Movie::fromBytes(*bytes) : bytes.error();
    if (!movie)
        throw std::runtime_error(movie.error().message.toStdString());
    return std::move(*movie);
}

// The largest difference in any channel.
inline int distance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

}  // namespace kalvo::test
