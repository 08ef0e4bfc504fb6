#include "movie/paint/PartPainter.h"

#include <QPainter>
#include <cmath>

namespace kalvo {
namespace {

using Role = DrawingPart::Role;

// Gradients are defined on a square of 32768 twips around the origin.
constexpr qreal gradientRadius = 819.2;

QBrush gradientBrush(const FillStyle& fill, const ColorTransform& color) {
    QGradient gradient = QLinearGradient(-gradientRadius, 0, gradientRadius, 0);
    if (fill.kind == FillStyle::Kind::Radial)
        gradient = QRadialGradient({0, 0}, gradientRadius,
                                   {qBound(-0.98, fill.focalPoint, 0.98) * gradientRadius, 0});
    gradient.setSpread(fill.spread);
    gradient.setInterpolationMode(QGradient::ComponentInterpolation);

    // Two stops in one place make a sharp edge, but Qt would keep only one of them.
    constexpr qreal step = 1e-5;
    qreal position = -step;
    for (const auto& [at, stopColor] : fill.stops) {
        position = std::max(position + step, at * (1 - 16 * step));
        gradient.setColorAt(position, color.map(stopColor));
    }
    return gradient;
}

QImage recolored(const DrawingPart& part, const ColorTransform& color) {
    if (!part.recoloredImage || part.recoloredImage->first != color) {
        part.recoloredImage.emplace(color, part.image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        color.apply(part.recoloredImage->second);
    }
    return part.recoloredImage->second;
}

// Also sets the painter's opacity.
QBrush brushOf(QPainter& painter, const DrawingPart& part, const ColorTransform& color) {
    const FillStyle& fill = part.style.fill;
    const bool isBitmap = !part.image.isNull();
    painter.setOpacity(isBitmap && color.onlyFades() ? color.alpha() : 1);
    if (fill.kind == FillStyle::Kind::Solid)
        return color.map(fill.color);
    if (!isBitmap && fill.stops.empty())
        return Qt::NoBrush;
    if (!fill.matrix.isInvertible())
        return isBitmap ? QBrush() : color.map(fill.stops.back().second);

    QBrush brush = !isBitmap           ? gradientBrush(fill, color)
                   : color.onlyFades() ? part.image
                                       : recolored(part, color);
    brush.setTransform(fill.matrix);
    return brush;
}

bool keepsProportions(const QTransform& matrix) {
    const qreal across = std::hypot(matrix.m11(), matrix.m12());
    const qreal down = std::hypot(matrix.m21(), matrix.m22());
    return std::abs(across - down) < 0.05 * across && std::abs(matrix.determinant()) > 0.95 * across * down;
}

QPainterPath outlineOf(const QPainterPath& path, const LineStyle& style, qreal width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(style.cap);
    stroker.setJoinStyle(style.join);
    stroker.setMiterLimit(std::max(style.miterLimit, 1.0) / 2);
    return stroker.createStroke(path);
}

void paintHairline(QPainter& painter, const QPainterPath& path, const QBrush& brush) {
    QPen pen(brush, 1, Qt::SolidLine, Qt::FlatCap);
    pen.setCosmetic(true);
    painter.strokePath(path, pen);
}

void paintLine(QPainter& painter, const DrawingPart& part, QBrush brush, qreal zoom) {
    const LineStyle& style = part.style;
    const QTransform toDevice = painter.transform();
    const qreal width = style.width * (style.scalesWithShape ? lineScaleOf(toDevice) : zoom);
    if (width <= 1) {
        paintHairline(painter, part.path, brush);
    } else if (style.scalesWithShape && keepsProportions(toDevice)) {
        if (!part.lineOutline)
            part.lineOutline = outlineOf(part.path, style, style.width);
        painter.fillPath(*part.lineOutline, brush);
    } else {
        // The path is stretched, but its line is equally wide all along.
        painter.resetTransform();
        brush.setTransform(brush.transform() * toDevice);
        painter.fillPath(outlineOf(toDevice.map(part.path), style, width), brush);
    }
}

}  // namespace

void paintPart(QPainter& painter, const DrawingPart& part, const SceneItem& item,
               const QTransform& toDevice) {
    // Through faded fills the seam's line would show.
    if (part.role == Role::Seam && item.color.map(Qt::black).alpha() < 255)
        return;
    const QBrush brush = brushOf(painter, part, item.color);
    if (brush.style() == Qt::NoBrush || (brush.style() == Qt::SolidPattern && brush.color().alpha() == 0))
        return;

    painter.setTransform(part.matrix * toDevice);
    if (part.role == Role::Fill)
        painter.fillPath(part.path, brush);
    else if (part.role == Role::Seam)
        paintHairline(painter, part.path, brush);
    else
        paintLine(painter, part, brush, item.zoom);
}

void paintPartOfMask(QPainter& painter, const DrawingPart& part, const QTransform& toDevice) {
    painter.setTransform(part.matrix * toDevice);
    if (part.role == Role::Fill)
        painter.fillPath(part.path, Qt::black);
    else if (part.role == Role::Seam)
        paintHairline(painter, part.path, Qt::black);
}

}  // namespace kalvo
