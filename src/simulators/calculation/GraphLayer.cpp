#include "simulators/calculation/GraphLayer.h"

#include <QPainter>

namespace kalvo {

GraphLayer::GraphLayer(QQuickItem* parent) : QQuickPaintedItem(parent) {
    connect(this, &GraphLayer::lookChanged, this, &GraphLayer::fitDrawing);
}

void GraphLayer::setGraph(CurveGraph* graph) {
    if (m_graph)
        m_graph->disconnect(this);
    m_graph = graph;
    if (graph)
        connect(graph, &CurveGraph::changed, this, &GraphLayer::fitDrawing);
    emit lookChanged();
}

void GraphLayer::fitDrawing() {
    if (!m_graph || !parentItem())
        return;
    const QRectF drawing = QTransform::fromScale(m_zoom, m_zoom).mapRect(m_graph->bounds());
    const QRect area = (drawing & parentItem()->boundingRect()).toAlignedRect();
    setPosition(area.topLeft());
    setSize(area.size());
    update();
}

void GraphLayer::paint(QPainter* painter) {
    if (!m_graph)
        return;
    painter->translate(-position());
    painter->scale(m_zoom, m_zoom);
    m_graph->paint(*painter);
}

}  // namespace kalvo
