/*
 * Reads a list of filters into Filter values, keeping shadows, glows, blurs and colour matrices.
 * Filters carry no common length field, so readFilters() must consume exactly the bytes of each
 * kind, even those it drops, or the next code would be read from the wrong place. A failed read
 * throws the whole list away.
 */
#include "movie/format/Filter.h"

#include "movie/format/BitReader.h"

#include <QtMath>

#include <algorithm>

namespace kalvo {

namespace {

// The values are the codes in the file, so the order matters.
enum FilterCode { Shadow, Blur, Glow, Bevel, GradientGlow, Convolution, ColorMatrix, GradientBevel };

// More passes than these look no different.
constexpr int maxPasses = 3;
constexpr size_t maxFilters = 8;

QPointF polar(qreal distance, qreal radians) {
    return distance * QPointF(qCos(radians), qSin(radians));
}

QSizeF readBlurSize(BitReader& reader) {
    const qreal width = std::clamp(reader.fixed16(), 0.0, 255.0);
    return {width, std::clamp(reader.fixed16(), 0.0, 255.0)};
}

Filter readShadow(BitReader& reader, bool withOffset) {
    Filter filter{.kind = Filter::Kind::Shadow};
    filter.color = reader.rgba();
    filter.blur = readBlurSize(reader);
    if (withOffset) {
        // The angle, in radians, comes before the distance. A glow stores neither.
        const qreal angle = reader.fixed16();
        filter.offset = polar(std::clamp(reader.fixed16(), -255.0, 255.0), angle);
    }
    filter.strength = reader.u16() / 256.0;
    // Three flags and five bits fill one byte, so the next filter starts on a whole one.
    filter.inner = reader.flag();
    filter.knockout = reader.flag();
    filter.showsSource = reader.flag();
    filter.passes = std::min<int>(reader.bits(5), maxPasses);
    return filter;
}

Filter readBlur(BitReader& reader) {
    Filter filter{.kind = Filter::Kind::Blur};
    filter.blur = readBlurSize(reader);
    // The count lies in the upper five bits: 0x08 means one pass.
    filter.passes = std::min(reader.u8() >> 3, maxPasses);
    return filter;
}

Filter readColorMatrix(BitReader& reader) {
    Filter filter{.kind = Filter::Kind::ColorMatrix};
    for (float& entry : filter.matrix)
        entry = std::clamp(reader.real32(), -32768.f, 32768.f);
    return filter;
}

}  // namespace

Filter Filter::dropShadow(qreal distance, qreal angleDegrees, const QColor& color, qreal blur) {
    return {.kind = Kind::Shadow,
            .blur = QSizeF(blur, blur),
            .passes = maxPasses,
            .color = color,
            .offset = polar(distance, qDegreesToRadians(angleDegrees))};
}

std::vector<Filter> readFilters(BitReader& reader) {
    std::vector<Filter> filters;
    for (int left = reader.u8(); left > 0 && !reader.failed(); --left) {
        switch (const int code = reader.u8()) {
            case Shadow:
            case Glow:
                filters.push_back(readShadow(reader, code == Shadow));
                break;
            case Blur:
                filters.push_back(readBlur(reader));
                break;
            case ColorMatrix:
                filters.push_back(readColorMatrix(reader));
                break;
            case Bevel:
                reader.skip(27);
                break;
            case GradientGlow:
            case GradientBevel:
                // Five bytes per entry and 19 more: 4 entries take 39.
                reader.skip(reader.u8() * 5 + 19);
                break;
            case Convolution: {
                const int columns = reader.u8();
                // A 3 by 3 convolution takes 36 + 13 = 49 bytes after its two size bytes.
                reader.skip(columns * reader.u8() * 4 + 13);
                break;
            }
            // Skipping one byte more than is left makes the reader fail, which ends the loop and
            // empties the result.
            default:
                // Its length is unknown, so nothing after it can be trusted.
                reader.skip(reader.remaining() + 1);
        }
    }
    // The cut to eight comes after the loop, so the reader still ends up behind the whole list.
    filters.resize(reader.failed() ? 0 : std::min(filters.size(), maxFilters));
    return filters;
}

}  // namespace kalvo
