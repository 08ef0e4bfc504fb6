#pragma once

#include "movie/format/Record.h"

#include <QBrush>
#include <QTransform>

#include <vector>

namespace kalvo {

class BitReader;

struct FillStyle {
    enum class Kind { Solid, Linear, Radial, TiledBitmap, ClippedBitmap };

    Kind kind = Kind::Solid;
    QColor color = Qt::black;
    // From the gradient's square, or from the bitmap's pixels, to the shape.
    QTransform matrix;
    QGradientStops stops;
    QGradient::Spread spread = QGradient::PadSpread;
    // From -1 to 1 along a radial gradient's x axis.
    qreal focalPoint = 0;
    quint16 bitmapId = 0;
};

struct LineStyle {
    // In pixels. No line is drawn thinner than one pixel of the screen.
    qreal width = 0;
    FillStyle fill;
    Qt::PenCapStyle cap = Qt::RoundCap;
    Qt::PenJoinStyle join = Qt::RoundJoin;
    qreal miterLimit = 3;
    bool scalesWithShape = true;
};

// The fills and lines that the edges of a shape refer to.
struct ShapeStyles {
    std::vector<FillStyle> fills;
    std::vector<LineStyle> lines;
};

// How the styles of one kind of shape record are written.
struct StyleFormat {
    bool longCounts = false;
    bool alpha = false;
    bool richLines = false;
    // In a morph every value comes twice, and this much of the way to the second is taken.
    std::optional<qreal> morph{};
};

ShapeStyles readShapeStyles(BitReader& reader, const StyleFormat& format);

}  // namespace kalvo
