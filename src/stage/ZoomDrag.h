#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QRectF>
#include <functional>
#include <optional>

namespace kalvo {

class RootInput;

// Pinch zoom of one layer, and dragging it while zoomed. A ZoomLayer shows the result.
class ZoomDrag : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(double scale READ scale NOTIFY changed)
    Q_PROPERTY(QPointF position READ position NOTIFY changed)
public:
    // Where the layer's top left corner may lie at a given scale.
    using DragArea = std::function<QRectF(double scale)>;

    ZoomDrag(RootInput& input, double maxScale, DragArea dragArea, QObject* parent = nullptr);

    double scale() const { return m_scale; }
    QPointF position() const { return m_position; }

    void addGestureEvent() { m_gesturesOn = true; }
    void removeGestureEvent() { m_gesturesOn = false; }
    void removeDragEvent();
    void dragStop();
    void resetScale();

signals:
    void changed();
    // After every release of the pointer while the gestures are on.
    void zoomEnd();

private:
    void gestureZoom(double factor);
    void onZoomEnd();
    void dragStart(QPointF pointer);
    void dragTo(QPointF pointer);

    struct Drag {
        QPointF pointerStart;
        QPointF layerStart;
        bool hasMoved = false;
    };

    RootInput& m_input;
    double m_maxScale;
    DragArea m_dragArea;
    double m_scale = 1;
    QPointF m_position;
    bool m_gesturesOn = false;
    bool m_dragOn = false;
    std::optional<Drag> m_drag;
};

}  // namespace kalvo
