#include "simulators/calculation/GraphLayer.h"

#include <QPainter>

namespace kalvo {

GraphLayer::GraphLayer(QQuickItem* parent) : QQuickPaintedItem(parent) {
    connect(this, &GraphLayer::lookChanged, this, [this] { update(); });
}

void GraphLayer::setGraph(CurveGraph* graph) {
    if (m_graph)
        m_graph->disconnect(this);
    m_graph = graph;
    if (graph)
        connect(graph, &CurveGraph::changed, this, [this] { update(); });
    emit lookChanged();
}

void GraphLayer::paint(QPainter* painter) {
    if (!m_graph)
        return;
    painter->scale(m_zoom, m_zoom);
    m_graph->paint(*painter);
}

}  // namespace kalvo
