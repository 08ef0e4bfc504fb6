#pragma once

#include "simulators/calculation/DrawingSurface.h"

namespace kalvo {

// Draws polylines and ready-made shapes on a surface, in its current styles. Angles are degrees
// that grow from +x towards +y.
class GraphicsHelper {
public:
    using Points = QList<QPointF>;

    explicit GraphicsHelper(DrawingSurface& surface) : target(&surface) {}

    DrawingSurface* target;

    static Points getArcPoints(qreal x, qreal y, qreal radius, qreal sweep, qreal start = 0, int steps = 36);
    static Points getPiePoints(qreal x, qreal y, qreal radius, qreal sweep, qreal start = 0, int steps = 36);
    static Points getStarPoints(qreal x, qreal y, qreal radius1, qreal radius2, int tips, qreal start = 0);
    Points getRingPoints(qreal x, qreal y, qreal radius1, qreal radius2, qreal sweep = 360, qreal start = 0,
                         int steps = 36) const;
    Points getQuadPoints(qreal x1, qreal y1, qreal x2, qreal y2, qreal x3, qreal y3, qreal x4,
                         qreal y4) const;

    void drawLines(const Points& points, bool closed = false);
    void drawArc(qreal x, qreal y, qreal radius, qreal sweep, qreal start = 0, int steps = 36);
    void drawPie(qreal x, qreal y, qreal radius, qreal sweep, qreal start = 0, int steps = 36);
    void drawRing(qreal x, qreal y, qreal radius1, qreal radius2, qreal sweep = 360, qreal start = 0,
                  int steps = 36);
    void drawStar(qreal x, qreal y, qreal radius1, qreal radius2, int tips, qreal start = 0);
    void drawQuad(qreal x1, qreal y1, qreal x2, qreal y2, qreal x3, qreal y3, qreal x4, qreal y4);
    void drawPolygon(qreal x1, qreal y1, qreal x2, qreal y2, qreal x3, qreal y3);

    // The surface's own operations.
    void clear() { target->clear(); }
    void lineStyle(const LineStyle& style = {}) { target->lineStyle(style); }
    void lineGradientStyle(const GradientStyle& gradient) { target->lineGradientStyle(gradient); }
    void beginFill(QRgb color, qreal alpha = 1) { target->beginFill(color, alpha); }
    void beginGradientFill(const GradientStyle& gradient) { target->beginGradientFill(gradient); }
    void beginBitmapFill(const QImage& bitmap, const QTransform& matrix = {}, bool repeat = true,
                         bool smooth = false) {
        target->beginBitmapFill(bitmap, matrix, repeat, smooth);
    }
    void endFill() { target->endFill(); }
    void moveTo(qreal x, qreal y) { target->moveTo(x, y); }
    void lineTo(qreal x, qreal y) { target->lineTo(x, y); }
    void curveTo(qreal controlX, qreal controlY, qreal anchorX, qreal anchorY) {
        target->curveTo(controlX, controlY, anchorX, anchorY);
    }
    void drawRect(qreal x, qreal y, qreal width, qreal height) { target->drawRect(x, y, width, height); }
    void drawCircle(qreal x, qreal y, qreal radius) { target->drawCircle(x, y, radius); }
    void drawEllipse(qreal x, qreal y, qreal width, qreal height) {
        target->drawEllipse(x, y, width, height);
    }
    void drawRoundRect(qreal x, qreal y, qreal width, qreal height, qreal cornerWidth, qreal cornerHeight) {
        target->drawRoundRect(x, y, width, height, cornerWidth, cornerHeight);
    }
    void drawRoundRectComplex(qreal x, qreal y, qreal width, qreal height, qreal topLeft, qreal topRight,
                              qreal bottomLeft, qreal bottomRight) {
        target->drawRoundRectComplex(x, y, width, height, topLeft, topRight, bottomLeft, bottomRight);
    }
};

}  // namespace kalvo
