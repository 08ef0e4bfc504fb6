#pragma once

#include <QPointer>
#include <QQuickPaintedItem>

#include "simulators/calculation/CurveGraph.h"

namespace kalvo {

// Paints a CurveGraph over its parent, and makes itself just as large as the drawing so that little
// is painted again. It enlarges by itself, since a scaled item's picture would blur.
class GraphLayer : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kalvo::CurveGraph* graph READ graph WRITE setGraph NOTIFY lookChanged)
    Q_PROPERTY(qreal zoom MEMBER m_zoom NOTIFY lookChanged)
public:
    explicit GraphLayer(QQuickItem* parent = nullptr);

    CurveGraph* graph() const { return m_graph; }
    void setGraph(CurveGraph* graph);
    void paint(QPainter* painter) override;

signals:
    void lookChanged();

private:
    void fitDrawing();

    QPointer<CurveGraph> m_graph;
    qreal m_zoom = 1;
};

}  // namespace kalvo
