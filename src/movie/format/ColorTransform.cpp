/*
 * Reads, combines and applies changes of colour, each a factor and a sum per channel. Nested
 * changes are folded into one with then(), inner first, and mapPixel() carries it out for single
 * colours and whole images alike. It works on plain colours, so apply() has to undo
 * premultiplication around it.
 */
#include "movie/format/ColorTransform.h"

#include "movie/format/BitReader.h"

#include <QHash>
#include <QImage>

#include <algorithm>
#include <span>

namespace kalvo {

namespace {

QRgb mapPixel(const ColorTransform& transform, QRgb pixel) {
    const auto channel = [&transform](int index, int value) {
        // Adding 0.5 before the cut to int rounds to the nearest. The clamp is needed because
        // qRgba() keeps only the low 8 bits of a channel.
        return int(std::clamp(value * transform.multiply[index] + transform.add[index] + 0.5f, 0.f, 255.f));
    };
    return qRgba(channel(0, qRed(pixel)), channel(1, qGreen(pixel)), channel(2, qBlue(pixel)),
                 channel(3, qAlpha(pixel)));
}

}  // namespace

ColorTransform ColorTransform::read(BitReader& reader, bool withAlpha) {
    reader.align();
    // The flag for the sums comes first, yet the factors are stored first. Channels that are not
    // stored keep factor 1 and sum 0.
    const bool hasSums = reader.flag();
    const bool hasFactors = reader.flag();
    const int width = int(reader.bits(4));
    const int channels = withAlpha ? 4 : 3;

    ColorTransform transform;
    for (int i = 0; hasFactors && i < channels; ++i)
        transform.multiply[i] = reader.signedBits(width) / 256.f;
    for (int i = 0; hasSums && i < channels; ++i)
        transform.add[i] = reader.signedBits(width);
    reader.align();
    return transform;
}

ColorTransform ColorTransform::tint(const QColor& color, qreal amount) {
    const auto part = float(amount);
    // At amount 0.25 a channel of 200 tinted towards 40 becomes 150 + 10 = 160.
    return {{1 - part, 1 - part, 1 - part, 1},
            {color.red() * part, color.green() * part, color.blue() * part, 0}};
}

ColorTransform ColorTransform::then(const ColorTransform& outer) const {
    // Deep nesting must not multiply up to infinity.
    const auto bounded = [](float value) { return std::clamp(value, -32768.f, 32768.f); };
    ColorTransform both;
    for (int i = 0; i < 4; ++i) {
        both.multiply[i] = bounded(multiply[i] * outer.multiply[i]);
        // The outer factor scales the inner sum too: half plus 10, then double plus 5, makes once
        // plus 25.
        both.add[i] = bounded(add[i] * outer.multiply[i] + outer.add[i]);
    }
    return both;
}

QColor ColorTransform::map(const QColor& color) const {
    return QColor::fromRgba(mapPixel(*this, color.rgba()));
}

void ColorTransform::apply(QImage& image) const {
    if (*this == ColorTransform())
        return;
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
            if (qAlpha(pixel) != 0)
                pixel = qPremultiply(mapPixel(*this, qUnpremultiply(pixel)));
        }
    }
}

size_t qHash(const ColorTransform& color, size_t seed) {
    return qHashBits(&color, sizeof color, seed);
}

bool ColorTransform::onlyFades() const {
    // A factor above 1 would strengthen alpha, which no opacity can do.
    return alpha() <= 1 && *this == ColorTransform{{1, 1, 1, multiply[3]}, {}};
}

}  // namespace kalvo
