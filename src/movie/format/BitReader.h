#pragma once

#include <QByteArrayView>
#include <QColor>
#include <QRectF>
#include <QString>
#include <QTransform>

namespace kalvo {

// Lengths in a movie file count twentieths of a pixel.
inline constexpr qreal twipsPerPixel = 20;

// Reads the numbers, bit fields and texts that records are made of. Reading past the end gives
// zeros and sets failed(), so a reader checks once per loop rather than after every field.
class BitReader {
public:
    explicit BitReader(QByteArrayView bytes) : m_bytes(bytes) {}

    bool failed() const { return m_failed; }
    qsizetype position() const { return (m_bit + 7) / 8; }
    qsizetype remaining() const { return m_bytes.size() - position(); }
    qsizetype remainingBits() const { return m_bytes.size() * 8 - m_bit; }

    // Bit fields of up to 32 bits, most significant bit first.
    quint32 bits(int count);
    qint32 signedBits(int count);
    bool flag() { return bits(1); }
    void align() { m_bit = position() * 8; }

    // Everything below starts on a whole byte. Numbers are little-endian.
    quint8 u8();
    quint16 u16();
    quint32 u32();
    qint16 s16() { return qint16(u16()); }
    qreal fixed8() { return s16() / 256.0; }
    qreal fixed16() { return qint32(u32()) / 65536.0; }
    float real32();
    quint32 variableU32();

    QByteArrayView bytes(qsizetype count);
    QByteArrayView rest() { return bytes(remaining()); }
    void skip(qsizetype count) { bytes(count); }
    // Up to and including a zero byte.
    QString string();

    QColor rgb();
    QColor rgba();
    // In pixels.
    QRectF rect();
    QTransform matrix();

private:
    QByteArrayView m_bytes;
    qsizetype m_bit = 0;
    bool m_failed = false;
};

// Texts are UTF-8, except in the oldest files, where Japanese is Shift JIS.
QString decodeMovieText(QByteArrayView bytes);
QString decodeShiftJis(QByteArrayView bytes);

}  // namespace kalvo
