#pragma once

#include <QColor>

#include <array>

class QImage;

namespace kalvo {

class BitReader;

// A change of colour: each channel is multiplied, then added to.
struct ColorTransform {
    static ColorTransform read(BitReader& reader, bool withAlpha);
    // Moves every colour towards `color`, all the way at amount 1.
    static ColorTransform tint(const QColor& color, qreal amount);

    // This change followed by `outer`.
    ColorTransform then(const ColorTransform& outer) const;
    QColor map(const QColor& color) const;
    // For premultiplied images. Wholly transparent pixels stay so.
    void apply(QImage& image) const;

    // Whether it does no more than painting with an opacity of alpha() would.
    bool onlyFades() const;
    bool hidesEverything() const { return multiply[3] <= 0 && add[3] <= 0; }
    qreal alpha() const { return multiply[3]; }

    bool operator==(const ColorTransform&) const = default;

    // Red, green, blue, alpha. Sums count from 0 to 255.
    std::array<float, 4> multiply{1, 1, 1, 1};
    std::array<float, 4> add{};
};

size_t qHash(const ColorTransform& color, size_t seed = 0);

}  // namespace kalvo
