#include "simulators/calculation/DrawingStyles.h"

#include <QColorSpace>
#include <algorithm>

namespace kalvo {
namespace {

constexpr qreal gradientReach = 819.2;

// Qt blends stops in sRGB only, so the blend in linear light is laid down as further stops.
QGradientStops blendedInLinearLight(const QGradientStops& stops) {
    constexpr int shades = 16;
    const QColorSpace screen(QColorSpace::SRgb), linear(QColorSpace::SRgbLinear);
    const QColorTransform in = screen.transformationToColorSpace(linear);
    const QColorTransform out = linear.transformationToColorSpace(screen);
    QGradientStops blended = stops.mid(0, 1);
    for (qsizetype index = 1; index < stops.size(); ++index) {
        const QColor a = in.map(stops[index - 1].second), b = in.map(stops[index].second);
        for (int shade = 1; shade <= shades; ++shade) {
            const float t = float(shade) / shades;
            const QColor mix =
                QColor::fromRgbF(std::lerp(a.redF(), b.redF(), t), std::lerp(a.greenF(), b.greenF(), t),
                                 std::lerp(a.blueF(), b.blueF(), t), std::lerp(a.alphaF(), b.alphaF(), t));
            blended.append({std::lerp(stops[index - 1].first, stops[index].first, t), out.map(mix)});
        }
    }
    return blended;
}

}  // namespace

QColor withAlpha(QRgb color, qreal alpha) {
    QColor result(color);
    result.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return result;
}

QPen LineStyle::toPen() const {
    QPen pen(withAlpha(color, alpha), width, Qt::SolidLine, caps, joints);
    pen.setCosmetic(width == 0 || scaleMode == ScaleMode::None);
    pen.setMiterLimit(miterLimit);
    return pen;
}

QBrush GradientStyle::toBrush() const {
    QGradient gradient = QLinearGradient(-gradientReach, 0, gradientReach, 0);
    if (type == Type::Radial)
        gradient = QRadialGradient({0, 0}, gradientReach, {focalPoint * gradientReach, 0});
    QGradientStops stops;
    for (qsizetype index = 0; index < std::min({colors.size(), alphas.size(), ratios.size()}); ++index)
        stops.append({std::clamp(ratios[index], 0, 255) / 255.0, withAlpha(colors[index], alphas[index])});
    gradient.setStops(interpolation == Interpolation::Rgb ? stops : blendedInLinearLight(stops));
    gradient.setSpread(spread);
    QBrush brush(gradient);
    brush.setTransform(matrix);
    return brush;
}

}  // namespace kalvo
