/*
 * Builds byte strings out of bit fields and whole bytes. m_freeBits counts the unused low bits of
 * the last byte; setting it to 0 leaves them zero and makes the next field begin a new byte. The
 * larger writers are chains of the small ones, and positions, sizes and scales pass through
 * toField first.
 */
#include "writer/RecordWriter.h"

#include "writer/Statement.h"

#include <bit>

namespace kalvo::writer {

namespace {

int toField(double value) {
    // Within this limit a value and its sign need at most 31 bits, the largest width that the
    // 5-bit count in sizedFields can state.
    if (std::abs(value) >= 1 << 29)
        throw SourceError{"a position, size or scale is too large"};
    return qRound(value);
}

}  // namespace

int toTwips(double pixels) {
    return toField(pixels * 20);
}

int RecordWriter::bitsFor(std::initializer_list<int> values) {
    int count = 1;
    // The complement measures a negative number, and one bit is added for the sign: 5 needs 4
    // bits, and so does -8, whose complement is 7.
    for (const int value : values)
        count = std::max(count, int(std::bit_width(unsigned(value < 0 ? ~value : value))) + 1);
    return count;
}

RecordWriter& RecordWriter::bits(int count, int value) {
    while (count-- > 0) {
        // Bits fill a byte from the top: 5 in 3 bits on an empty writer gives 0xA0.
        if (m_freeBits == 0) {
            m_bytes.append('\0');
            m_freeBits = 8;
        }
        m_bytes.back() |= char(((value >> count) & 1) << --m_freeBits);
    }
    return *this;
}

RecordWriter& RecordWriter::u8(int value) {
    m_freeBits = 0;
    m_bytes.append(char(value));
    return *this;
}

RecordWriter& RecordWriter::u16(int value) {
    return u8(value).u8(value >> 8);
}

RecordWriter& RecordWriter::u32(qsizetype value) {
    return u16(int(value & 0xffff)).u16(int(value >> 16));
}

RecordWriter& RecordWriter::append(const QByteArray& bytes) {
    m_freeBits = 0;
    m_bytes += bytes;
    return *this;
}

RecordWriter& RecordWriter::string(const QString& text) {
    return append(text.toUtf8()).u8(0);
}

RecordWriter& RecordWriter::rgb(const QColor& color) {
    return u8(color.red()).u8(color.green()).u8(color.blue());
}

RecordWriter& RecordWriter::rgba(const QColor& color) {
    return rgb(color).u8(color.alpha());
}

RecordWriter& RecordWriter::rect(const QRectF& pixels) {
    m_freeBits = 0;
    return sizedFields(
        {toTwips(pixels.left()), toTwips(pixels.right()), toTwips(pixels.top()), toTwips(pixels.bottom())});
}

RecordWriter& RecordWriter::matrix(const QTransform& transform) {
    const auto fixed = [](double value) { return toField(value * 65536); };
    const bool scaled = transform.m11() != 1 || transform.m22() != 1;
    const bool turned = transform.m12() != 0 || transform.m21() != 0;
    m_freeBits = 0;
    // A flag bit tells whether scale and turn follow, as they are left out when they change
    // nothing; the move is written even when zero.
    bits(1, scaled);
    if (scaled)
        sizedFields({fixed(transform.m11()), fixed(transform.m22())});
    bits(1, turned);
    if (turned)
        sizedFields({fixed(transform.m12()), fixed(transform.m21())});
    sizedFields({toTwips(transform.dx()), toTwips(transform.dy())});
    m_freeBits = 0;
    return *this;
}

RecordWriter& RecordWriter::record(Record kind, const QByteArray& body) {
    constexpr qsizetype longForm = 63;
    // The code sits above a 6-bit length: a place record of 5 bytes begins with 26 << 6 | 5 =
    // 0x0685. From 63 bytes on, the field holds 63 and the true length follows in 32 bits.
    u16(int(kind) << 6 | int(std::min(body.size(), longForm)));
    if (body.size() >= longForm)
        u32(body.size());
    return append(body);
}

RecordWriter& RecordWriter::sizedFields(std::initializer_list<int> values) {
    const int count = bitsFor(values);
    bits(5, count);
    for (const int value : values)
        bits(count, value);
    return *this;
}

}  // namespace kalvo::writer
