/*
 * Reads the fill and line lists that edges refer to by number. For each list, StyleReader takes a
 * count and then calls fill() or line() once per entry; these pass the values that can change in a
 * morph through morphed(), which reads both states and blends them with the matching between().
 * Nothing in the stream marks where a value starts, so the order of the reads is part of the
 * format.
 */
#include "movie/format/ShapeStyles.h"

#include "movie/format/BitReader.h"

#include <algorithm>
#include <cmath>

namespace kalvo {

namespace {

qreal between(qreal a, qreal b, qreal progress) {
    return std::lerp(a, b, progress);
}

QColor between(const QColor& a, const QColor& b, qreal progress) {
    // Rounded to the nearest step: halfway from 0 to 255 is 128.
    const auto channel = [progress](int from, int to) { return qRound(between(from, to, progress)); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()),
                  channel(a.alpha(), b.alpha()));
}

QTransform between(const QTransform& a, const QTransform& b, qreal t) {
    return QTransform(between(a.m11(), b.m11(), t), between(a.m12(), b.m12(), t),
                      between(a.m21(), b.m21(), t), between(a.m22(), b.m22(), t), between(a.dx(), b.dx(), t),
                      between(a.dy(), b.dy(), t));
}

QGradientStop between(const QGradientStop& a, const QGradientStop& b, qreal progress) {
    return {between(a.first, b.first, progress), between(a.second, b.second, progress)};
}

class StyleReader {
public:
    StyleReader(BitReader& reader, const StyleFormat& format) : m_reader(reader), m_format(format) {}

    template <typename Style>
    std::vector<Style> list(Style (StyleReader::*readOne)()) {
        int count = m_reader.u8();
        // In formats without long counts, 0xff simply means 255 entries.
        if (count == 0xff && m_format.longCounts)
            count = m_reader.u16();
        std::vector<Style> styles;
        // Stopping on failure keeps a false count from filling the list with up to 65535 made-up
        // styles.
        while (count-- > 0 && !m_reader.failed())
            styles.push_back((this->*readOne)());
        return styles;
    }

    FillStyle fill() {
        enum Type { Linear = 0x10, Radial = 0x12, Focal = 0x13, Bitmap = 0x40, Clipped = 0x01 };

        FillStyle style;
        const int type = m_reader.u8();
        // Bitmap fills are told by one bit, so variants are accepted as well: both 0x41 and 0x43
        // are clipped.
        if (type & Bitmap) {
            style.kind = type & Clipped ? FillStyle::Kind::ClippedBitmap : FillStyle::Kind::TiledBitmap;
            style.bitmapId = m_reader.u16();
            // Qt applies the left factor first, so a scale of twipsPerPixel in the file comes out
            // as 1, while the matrix's translation is not divided.
            style.matrix = QTransform::fromScale(1 / twipsPerPixel, 1 / twipsPerPixel) * matrix();
        } else if (type == Linear || type == Radial || type == Focal) {
            style.kind = type == Linear ? FillStyle::Kind::Linear : FillStyle::Kind::Radial;
            style.matrix = matrix();
            readStops(style);
            if (type == Focal)
                style.focalPoint = morphed([this] { return m_reader.fixed8(); });
        } else {
            // Unknown types end up here too and are read as a plain color.
            style.color = morphed([this] { return color(); });
        }
        return style;
    }

    LineStyle line() {
        // Two bits can also give 3, so a fourth entry keeps the lookup inside the array.
        static constexpr Qt::PenCapStyle caps[] = {Qt::RoundCap, Qt::FlatCap, Qt::SquareCap, Qt::RoundCap};
        static constexpr Qt::PenJoinStyle joins[] = {Qt::RoundJoin, Qt::BevelJoin, Qt::MiterJoin,
                                                     Qt::RoundJoin};

        LineStyle style;
        style.width = morphed([this] { return m_reader.u16() / twipsPerPixel; });
        bool hasFill = false;
        if (m_format.richLines) {
            style.cap = caps[m_reader.bits(2)];
            style.join = joins[m_reader.bits(2)];
            hasFill = m_reader.flag();
            // Scaling is off only when both bits are set.
            style.scalesWithShape = m_reader.bits(2) != 3;
            // These complete the sixteen bits of flags; the fields after them start on a whole
            // byte.
            m_reader.bits(9);
            // The limit is present for miter joins alone, with eight fraction bits: 0x0300 is 3.
            if (style.join == Qt::MiterJoin)
                style.miterLimit = m_reader.u16() / 256.0;
        }
        if (hasFill)
            style.fill = fill();
        else
            style.fill.color = morphed([this] { return color(); });
        return style;
    }

private:
    // Start and end values alternate in the stream, so the start is read into a variable before
    // the second read. Widths of 20 and 40 at a progress of 0.25 give 25. Outside a morph there is
    // just one value to read.
    template <typename Read>
    std::invoke_result_t<Read> morphed(Read read) {
        const auto start = read();
        return m_format.morph ? between(start, read(), *m_format.morph) : start;
    }

    QColor color() { return m_format.alpha ? m_reader.rgba() : m_reader.rgb(); }
    QTransform matrix() {
        return morphed([this] { return m_reader.matrix(); });
    }

    void readStops(FillStyle& style) {
        static constexpr QGradient::Spread spreads[] = {QGradient::PadSpread, QGradient::ReflectSpread,
                                                        QGradient::RepeatSpread, QGradient::PadSpread};

        const int header = m_reader.u8();
        // The top two bits pick the spread and the low four the number of stops: 0x83 is a
        // repeating gradient with three.
        style.spread = spreads[header >> 6];
        for (int left = header & 15; left > 0; --left) {
            // Position and color form one value here, because a morph stores the whole start stop
            // before the end stop.
            style.stops.append(morphed([this] {
                const qreal position = m_reader.u8() / 255.0;
                return QGradientStop(position, color());
            }));
        }
    }

    // Shared with the caller, who reads on from where the styles end.
    BitReader& m_reader;
    StyleFormat m_format;
};

}  // namespace

ShapeStyles readShapeStyles(BitReader& reader, const StyleFormat& format) {
    StyleReader styles(reader, format);
    // Braces evaluate from left to right, which guarantees that the fills are read before the
    // lines.
    return {styles.list(&StyleReader::fill), styles.list(&StyleReader::line)};
}

}  // namespace kalvo
