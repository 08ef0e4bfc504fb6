#include "simulators/calculation/CurveGraph.h"

#include <QPainter>

#include "simulators/calculation/GraphicsHelper.h"

namespace kalvo {
namespace {

// The graph's height stands for this much, whatever the unit's own maximum is.
constexpr double resultsPerHeight = 200;

}  // namespace

void CurveGraph::draw(const Calculation& calculation, const CalculationUnit& unit, QPointF origin,
                      QSizeF size) {
    m_toMovie = QTransform::fromTranslate(origin.x(), origin.y())
                    .scale(size.width() / unit.graAxisXMax, size.height() / resultsPerHeight);
    QList<QPointF> points = calculation.dataArray;
    points.removeIf([](QPointF point) { return !std::isfinite(point.y()); });

    GraphicsHelper helper(m_surface);
    helper.clear();
    helper.lineStyle({2, 0x999999});
    helper.drawLines(points);
    for (qsizetype index = 0; index < points.size(); index += 2)
        helper.drawCircle(points[index].x(), points[index].y(), 1);

    const QPointF current = calculation.current;
    if (std::isfinite(current.y()) && current.y() > -unit.graAxisYMax) {
        helper.lineStyle({2, 0xFF0000});
        helper.drawCircle(current.x(), current.y(), 2);
    }
    emit changed();
}

void CurveGraph::clear() {
    m_surface.clear();
    emit changed();
}

void CurveGraph::paint(QPainter& painter) const {
    painter.setTransform(m_toMovie, true);
    m_surface.paint(painter);
}

}  // namespace kalvo
