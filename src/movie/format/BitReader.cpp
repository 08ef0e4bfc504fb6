/*
 * Turns a view of bytes into numbers, texts, colours and geometry through one cursor counted in
 * bits. Bit fields move it by single bits, while byte reads go through bytes(), which first rounds
 * it up to a whole byte. A read that asks for too much moves the cursor to the end and sets a flag
 * that nothing here clears, so later non-empty reads fail as well.
 */
#include "movie/format/BitReader.h"

#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cmath>

namespace kalvo {

namespace {

template <typename Number>
Number littleEndian(QByteArrayView bytes) {
    // bytes() answers a failed read with an empty view, which becomes 0 here.
    return bytes.isEmpty() ? 0 : qFromLittleEndian<Number>(bytes.data());
}

}  // namespace

quint32 BitReader::bits(int count) {
    if (count > remainingBits()) {
        m_failed = true;
        m_bit = m_bytes.size() * 8;
        return 0;
    }
    // 32 bits that start in mid-byte touch five bytes, more than a quint32 could gather.
    quint64 window = 0;
    const qsizetype end = m_bit + count;
    for (qsizetype byte = m_bit / 8; byte < (end + 7) / 8; ++byte)
        window = window << 8 | quint8(m_bytes[byte]);
    m_bit = end;
    // The shift drops the unread low bits of the last byte: 5 bits read from bit 8 end at 13, so
    // -13 & 7 drops 3.
    return quint32((window >> (-end & 7)) & ((quint64(1) << count) - 1));
}

qint32 BitReader::signedBits(int count) {
    // Moving the field to the top and back copies its sign bit: the 5 bits 11110 give -2. Width 0
    // needs its own case, as a shift by 32 is undefined.
    return count == 0 ? 0 : qint32(bits(count) << (32 - count)) >> (32 - count);
}

QByteArrayView BitReader::bytes(qsizetype count) {
    if (count < 0 || count > remaining()) {
        m_failed = true;
        m_bit = m_bytes.size() * 8;
        return {};
    }
    const qsizetype start = position();
    m_bit = (start + count) * 8;
    return m_bytes.sliced(start, count);
}

quint8 BitReader::u8() {
    return littleEndian<quint8>(bytes(1));
}

quint16 BitReader::u16() {
    return littleEndian<quint16>(bytes(2));
}

quint32 BitReader::u32() {
    return littleEndian<quint32>(bytes(4));
}

float BitReader::real32() {
    const auto value = std::bit_cast<float>(u32());
    return std::isfinite(value) ? value : 0;
}

quint32 BitReader::variableU32() {
    quint32 value = 0;
    // Seven bits per byte, lowest first, in at most five bytes: 0xac 0x02 gives 44 + 256 = 300.
    for (int shift = 0; shift < 35; shift += 7) {
        const quint32 byte = u8();
        value |= (byte & 0x7f) << shift;
        if (!(byte & 0x80))
            break;
    }
    return value;
}

QString BitReader::string() {
    const QByteArrayView ahead = m_bytes.sliced(position());
    // Without a zero byte the text runs to the end, and the skip after it sets the failure flag.
    const QByteArrayView text = bytes(std::find(ahead.begin(), ahead.end(), '\0') - ahead.begin());
    skip(1);
    return decodeMovieText(text);
}

QColor BitReader::rgb() {
    const int red = u8();
    const int green = u8();
    return QColor(red, green, u8());
}

QColor BitReader::rgba() {
    QColor color = rgb();
    color.setAlpha(u8());
    return color;
}

QRectF BitReader::rect() {
    align();
    const int width = int(bits(5));
    const qreal left = signedBits(width) / twipsPerPixel;
    const qreal right = signedBits(width) / twipsPerPixel;
    const qreal top = signedBits(width) / twipsPerPixel;
    const qreal bottom = signedBits(width) / twipsPerPixel;
    align();
    // An empty drawing is written with its corners crossed.
    return right < left || bottom < top ? QRectF() : QRectF(QPointF(left, top), QPointF(right, bottom));
}

QTransform BitReader::matrix() {
    const auto pair = [this](qreal unit) {
        const int width = int(bits(5));
        const qreal first = signedBits(width) / unit;
        return QPointF(first, signedBits(width) / unit);
    };
    align();
    const QPointF scale = flag() ? pair(65536) : QPointF(1, 1);
    const QPointF skew = flag() ? pair(65536) : QPointF();
    const QPointF shift = pair(twipsPerPixel);
    align();
    return QTransform(scale.x(), skew.x(), skew.y(), scale.y(), shift.x(), shift.y());
}

QString decodeMovieText(QByteArrayView bytes) {
    return bytes.isValidUtf8() ? QString::fromUtf8(bytes) : decodeShiftJis(bytes);
}

QString decodeShiftJis(QByteArrayView bytes) {
    QStringDecoder decoder("Shift_JIS");
    // Latin-1 takes every byte as one character, so text still comes out where Qt has no Shift JIS
    // converter.
    return decoder.isValid() ? QString(decoder(bytes)) : QString::fromLatin1(bytes);
}

}  // namespace kalvo
