#pragma once

#include <QBrush>
#include <QPen>
#include <QTransform>

// The styles that a DrawingSurface takes. Colours are 0xRRGGBB, and alphas run from 0 to 1.
namespace kalvo {

struct LineStyle {
    // None keeps the width when the drawing is scaled, as a width of 0 does.
    enum class ScaleMode { Normal, None };

    qreal width = 0;
    QRgb color = 0;
    qreal alpha = 1;
    bool pixelHinting = false;
    ScaleMode scaleMode = ScaleMode::Normal;
    Qt::PenCapStyle caps = Qt::RoundCap;
    Qt::PenJoinStyle joints = Qt::RoundJoin;
    qreal miterLimit = 3;

    QPen toPen() const;
};

struct GradientStyle {
    enum class Type { Linear, Radial };
    enum class Interpolation { Rgb, LinearRgb };

    Type type;
    QList<QRgb> colors;
    QList<qreal> alphas;
    // From 0 to 255.
    QList<int> ratios;
    // Places the gradient's square, which reaches 819.2 units from the origin each way.
    QTransform matrix = {};
    QGradient::Spread spread = QGradient::PadSpread;
    Interpolation interpolation = Interpolation::Rgb;
    // From -1 to 1, along x.
    qreal focalPoint = 0;

    QBrush toBrush() const;
};

QColor withAlpha(QRgb color, qreal alpha);

}  // namespace kalvo
