#pragma once

#include <QByteArray>
#include <QColor>
#include <QRectF>
#include <QTransform>

#include <initializer_list>

namespace kalvo::writer {

// The kinds of record that the writer produces, by their codes in the file.
enum class Record {
    end = 0,
    showFrame = 1,
    background = 9,
    place = 26,
    remove = 28,
    shape = 32,
    text = 33,
    field = 37,
    clip = 39,
    label = 43,
    font = 48,
    attributes = 69,
};

// Pixels as the file's twentieths of a pixel.
int toTwips(double pixels);

// Appends the bit fields and little-endian values that a movie file is made of.
class RecordWriter {
public:
    // The fewest bits that hold every one of `values` with its sign.
    static int bitsFor(std::initializer_list<int> values);

    RecordWriter& bits(int count, int value);

    // These begin on a byte boundary.
    RecordWriter& u8(int value);
    RecordWriter& u16(int value);
    RecordWriter& u32(qsizetype value);
    RecordWriter& append(const QByteArray& bytes);
    RecordWriter& string(const QString& text);
    RecordWriter& rgb(const QColor& color);
    RecordWriter& rgba(const QColor& color);
    RecordWriter& rect(const QRectF& pixels);
    RecordWriter& matrix(const QTransform& transform);
    RecordWriter& record(Record kind, const QByteArray& body = {});

    const QByteArray& bytes() const { return m_bytes; }

private:
    RecordWriter& sizedFields(std::initializer_list<int> values);

    QByteArray m_bytes;
    int m_freeBits = 0;
};

}  // namespace kalvo::writer
