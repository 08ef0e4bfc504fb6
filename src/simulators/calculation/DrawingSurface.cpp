#include "simulators/calculation/DrawingSurface.h"

#include <QPainter>

namespace kalvo {

void DrawingSurface::lineStyle(const LineStyle& style) {
    m_lineStyle = Layer{.pen = style.toPen(), .antialiased = !style.pixelHinting};
    m_openLine.reset();
}

void DrawingSurface::lineGradientStyle(const GradientStyle& gradient) {
    if (m_lineStyle)
        m_lineStyle->pen.setBrush(gradient.toBrush());
    m_openLine.reset();
}

void DrawingSurface::beginFill(QRgb color, qreal alpha) {
    startFill({.fill = withAlpha(color, alpha)});
}

void DrawingSurface::beginGradientFill(const GradientStyle& gradient) {
    startFill({.fill = gradient.toBrush()});
}

void DrawingSurface::beginBitmapFill(const QImage& bitmap, const QTransform& matrix, bool repeat,
                                     bool smooth) {
    Layer layer{.fill = QBrush(bitmap), .smoothBitmap = smooth};
    layer.fill.setTransform(matrix);
    if (!repeat)
        layer.limit = matrix.map(QPolygonF(QRectF(bitmap.rect())));
    startFill(std::move(layer));
}

void DrawingSurface::startFill(Layer fill) {
    m_openFill = m_layers.size();
    m_layers << std::move(fill);
    // Its outline lies on top of it.
    m_openLine.reset();
}

void DrawingSurface::endFill() {
    m_openFill.reset();
}

QList<QPainterPath*> DrawingSurface::openPaths() {
    if (m_lineStyle && !m_openLine) {
        m_openLine = m_layers.size();
        m_layers << *m_lineStyle;
    }
    QList<QPainterPath*> paths;
    for (const auto& index : {m_openFill, m_openLine}) {
        if (index)
            paths << &m_layers[*index].path;
    }
    return paths;
}

void DrawingSurface::continueWith(const QPainterPath& segment) {
    for (QPainterPath* path : openPaths()) {
        if (!path->isEmpty() && path->currentPosition() == m_position)
            path->connectPath(segment);
        else
            path->addPath(segment);
    }
    m_position = segment.currentPosition();
}

void DrawingSurface::addFigure(const QPainterPath& figure) {
    for (QPainterPath* path : openPaths())
        path->addPath(figure);
    m_position = figure.currentPosition();
}

void DrawingSurface::lineTo(qreal x, qreal y) {
    QPainterPath segment(m_position);
    segment.lineTo(x, y);
    continueWith(segment);
}

void DrawingSurface::curveTo(qreal controlX, qreal controlY, qreal anchorX, qreal anchorY) {
    QPainterPath segment(m_position);
    segment.quadTo(controlX, controlY, anchorX, anchorY);
    continueWith(segment);
}

void DrawingSurface::drawRect(qreal x, qreal y, qreal width, qreal height) {
    drawRoundRect(x, y, width, height, 0, 0);
}

void DrawingSurface::drawCircle(qreal x, qreal y, qreal radius) {
    drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

void DrawingSurface::drawEllipse(qreal x, qreal y, qreal width, qreal height) {
    QPainterPath figure;
    figure.addEllipse(x, y, width, height);
    addFigure(figure);
}

void DrawingSurface::drawRoundRect(qreal x, qreal y, qreal width, qreal height, qreal cornerWidth,
                                   qreal cornerHeight) {
    QPainterPath figure;
    figure.addRoundedRect(x, y, width, height, cornerWidth / 2, cornerHeight / 2);
    addFigure(figure);
}

void DrawingSurface::drawRoundRectComplex(qreal x, qreal y, qreal width, qreal height, qreal topLeft,
                                          qreal topRight, qreal bottomLeft, qreal bottomRight) {
    const auto across = [&](qreal radius) { return std::min({2 * radius, width, height}); };
    const qreal a = across(topLeft), b = across(topRight), c = across(bottomRight), d = across(bottomLeft);
    QPainterPath figure({x + a / 2, y});
    const auto turn = [&](qreal left, qreal top, qreal size, qreal angle) {
        size > 0 ? figure.arcTo(left, top, size, size, angle, -90) : figure.lineTo(left, top);
    };
    turn(x + width - b, y, b, 90);
    turn(x + width - c, y + height - c, c, 0);
    turn(x, y + height - d, d, 270);
    turn(x, y, a, 180);
    figure.closeSubpath();
    addFigure(figure);
}

QRectF DrawingSurface::bounds() const {
    QRectF bounds;
    for (const Layer& layer : m_layers) {
        const qreal width = layer.pen.widthF();
        bounds |= layer.path.controlPointRect().adjusted(-width, -width, width, width);
    }
    return bounds;
}

void DrawingSurface::paint(QPainter& painter) const {
    for (const Layer& layer : m_layers) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, layer.antialiased);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, layer.smoothBitmap);
        if (layer.limit) {
            QPainterPath limit;
            limit.addPolygon(*layer.limit);
            painter.setClipPath(limit, Qt::IntersectClip);
        }
        painter.setPen(layer.pen);
        painter.setBrush(layer.fill);
        painter.drawPath(layer.path);
        painter.restore();
    }
}

}  // namespace kalvo
