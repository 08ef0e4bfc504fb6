#include "simulators/calculation/GraphicsHelper.h"

#include <QtMath>
#include <algorithm>

namespace kalvo {
namespace {

using Points = GraphicsHelper::Points;

QPointF onCircle(qreal x, qreal y, qreal radius, qreal degrees) {
    const qreal angle = qDegreesToRadians(degrees);
    return {std::cos(angle) * radius + x, std::sin(angle) * radius + y};
}

}  // namespace

Points GraphicsHelper::getArcPoints(qreal x, qreal y, qreal radius, qreal sweep, qreal start, int steps) {
    Points points;
    for (int k = 0; k <= steps; ++k)
        points << onCircle(x, y, radius, start + k * sweep / std::max(steps, 1));
    return points;
}

Points GraphicsHelper::getPiePoints(qreal x, qreal y, qreal radius, qreal sweep, qreal start, int steps) {
    return Points{{x, y}} + getArcPoints(x, y, radius, sweep, start, steps);
}

Points GraphicsHelper::getStarPoints(qreal x, qreal y, qreal radius1, qreal radius2, int tips, qreal start) {
    Points points;
    for (int k = 0; k < tips; ++k) {
        points << onCircle(x, y, radius1, start + 360.0 * k / tips)
               << onCircle(x, y, radius2, start + 360 * (k + 0.5) / tips);
    }
    return points;
}

Points GraphicsHelper::getRingPoints(qreal x, qreal y, qreal radius1, qreal radius2, qreal sweep, qreal start,
                                     int steps) const {
    Points back = getArcPoints(x, y, radius2, sweep, start, steps);
    std::ranges::reverse(back);
    return getArcPoints(x, y, radius1, sweep, start, steps) + back;
}

Points GraphicsHelper::getQuadPoints(qreal x1, qreal y1, qreal x2, qreal y2, qreal x3, qreal y3, qreal x4,
                                     qreal y4) const {
    return {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
}

void GraphicsHelper::drawLines(const Points& points, bool closed) {
    if (points.isEmpty())
        return;
    moveTo(points.first().x(), points.first().y());
    for (const QPointF& point : points.sliced(1))
        lineTo(point.x(), point.y());
    if (closed)
        lineTo(points.first().x(), points.first().y());
}

void GraphicsHelper::drawArc(qreal x, qreal y, qreal radius, qreal sweep, qreal start, int steps) {
    drawLines(getArcPoints(x, y, radius, sweep, start, steps));
}

void GraphicsHelper::drawPie(qreal x, qreal y, qreal radius, qreal sweep, qreal start, int steps) {
    drawLines(getPiePoints(x, y, radius, sweep, start, steps), true);
}

void GraphicsHelper::drawRing(qreal x, qreal y, qreal radius1, qreal radius2, qreal sweep, qreal start,
                              int steps) {
    drawLines(getRingPoints(x, y, radius1, radius2, sweep, start, steps), true);
}

void GraphicsHelper::drawStar(qreal x, qreal y, qreal radius1, qreal radius2, int tips, qreal start) {
    drawLines(getStarPoints(x, y, radius1, radius2, tips, start), true);
}

void GraphicsHelper::drawQuad(qreal x1, qreal y1, qreal x2, qreal y2, qreal x3, qreal y3, qreal x4,
                              qreal y4) {
    drawLines(getQuadPoints(x1, y1, x2, y2, x3, y3, x4, y4), true);
}

void GraphicsHelper::drawPolygon(qreal x1, qreal y1, qreal x2, qreal y2, qreal x3, qreal y3) {
    drawLines({{x1, y1}, {x2, y2}, {x3, y3}}, true);
}

}  // namespace kalvo
