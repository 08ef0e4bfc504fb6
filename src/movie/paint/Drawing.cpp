#include "movie/paint/Drawing.h"

#include <cmath>

namespace kalvo {

void Drawing::add(DrawingPart part) {
    if (part.path.isEmpty())
        return;
    // A straight line must not count as empty.
    constexpr qreal sliver = 0.001;
    part.extent = part.matrix.mapRect(part.path.controlPointRect()).adjusted(0, 0, sliver, sliver);
    m_extent |= part.extent;
    if (part.role == DrawingPart::Role::Line)
        m_lineReach = std::max(m_lineReach, reachOf(part.style));

    // Painting keeps a second form of each path, and the outline of each line. Glyphs share theirs.
    const int copies = part.role == DrawingPart::Role::Line ? 10 : part.matrix.isIdentity() ? 2 : 0;
    m_bytesHeld += sizeof(DrawingPart) + copies * sizeof(QPainterPath::Element) * part.path.elementCount();
    if (part.style.fill.kind == FillStyle::Kind::ClippedBitmap)
        m_bytesHeld += part.image.sizeInBytes();
    m_parts.push_back(std::move(part));
}

void Drawing::addFill(const QPainterPath& path, const QColor& color, const QTransform& matrix) {
    add({.path = path, .matrix = matrix, .style = {.fill = {.color = color}}});
}

qreal reachOf(const LineStyle& style) {
    const qreal corner = style.join == Qt::MiterJoin ? std::max(style.miterLimit, 1.0) + 0.5 : 0.5;
    return style.width * std::max(corner, style.cap == Qt::SquareCap ? 0.75 : 0.5);
}

qreal lineScaleOf(const QTransform& matrix) {
    return (std::hypot(matrix.m11(), matrix.m12()) + std::hypot(matrix.m21(), matrix.m22())) / 2;
}

}  // namespace kalvo
