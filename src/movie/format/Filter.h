#pragma once

#include <QColor>
#include <QPointF>
#include <QSizeF>

#include <array>
#include <vector>

namespace kalvo {

class BitReader;

// An effect worked on the finished picture of a clip: shadow, glow, blur or colour matrix.
struct Filter {
    // A glow is a shadow without an offset.
    enum class Kind { Shadow, Blur, ColorMatrix };

    static Filter dropShadow(qreal distance, qreal angleDegrees, const QColor& color, qreal blur);

    Kind kind = Kind::Blur;
    // In pixels of the movie, however the clip itself is scaled.
    QSizeF blur{0, 0};
    int passes = 1;

    QColor color{};
    QPointF offset{};
    qreal strength = 1;
    bool inner = false;
    bool knockout = false;
    bool showsSource = true;

    // Four rows (red, green, blue, alpha) of four factors and a sum.
    std::array<float, 20> matrix{};
};

// Bevels, gradient glows and convolutions are passed over.
std::vector<Filter> readFilters(BitReader& reader);

}  // namespace kalvo
