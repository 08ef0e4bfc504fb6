#include "stage/ZoomDrag.h"

#include <algorithm>

#include "stage/RootInput.h"

namespace kalvo {
namespace {

constexpr QPointF designCentre(300, 225);
constexpr double dragThreshold = 10;

}  // namespace

ZoomDrag::ZoomDrag(RootInput& input, double maxScale, DragArea dragArea, QObject* parent)
    : QObject(parent), m_input(input), m_maxScale(maxScale), m_dragArea(std::move(dragArea)) {
    connect(&input, &RootInput::zoomGesture, this, &ZoomDrag::gestureZoom);
    connect(&input, &RootInput::pointerPressed, this, &ZoomDrag::dragStart);
    connect(&input, &RootInput::pointerMoved, this, &ZoomDrag::dragTo);
    connect(&input, &RootInput::pointerReleased, this, &ZoomDrag::onZoomEnd);
    connect(&input, &RootInput::doubleTapped, this, [this] {
        if (m_dragOn)
            resetScale();
    });
}

void ZoomDrag::removeDragEvent() {
    m_dragOn = false;
    dragStop();
}

void ZoomDrag::dragStop() {
    m_drag.reset();
}

void ZoomDrag::resetScale() {
    m_scale = 1;
    m_position = {};
    removeDragEvent();
    emit changed();
}

void ZoomDrag::gestureZoom(double factor) {
    if (!m_gesturesOn)
        return;
    m_input.claimPointer();
    dragStop();
    if (factor < 1)
        return resetScale();
    if (m_scale * factor > m_maxScale)
        return;
    const QPointF pivot = m_position + designCentre * m_scale * m_scale;
    m_position = pivot + (m_position - pivot) * factor;
    m_scale *= factor;
    emit changed();
}

void ZoomDrag::onZoomEnd() {
    dragStop();
    if (!m_gesturesOn)
        return;
    emit zoomEnd();
    m_dragOn = m_scale > 1;
}

void ZoomDrag::dragStart(QPointF pointer) {
    if (m_dragOn)
        m_drag = Drag{pointer, m_position};
}

void ZoomDrag::dragTo(QPointF pointer) {
    if (!m_drag)
        return;
    const QPointF moved = pointer - m_drag->pointerStart;
    if (!m_drag->hasMoved && moved.manhattanLength() < dragThreshold)
        return;
    if (!m_drag->hasMoved && !m_input.claimPointer())
        return dragStop();
    m_drag->hasMoved = true;

    const QRectF area = m_dragArea(m_scale).normalized();
    const QPointF wanted = m_drag->layerStart + moved;
    m_position = {std::clamp(wanted.x(), area.left(), area.right()),
                  std::clamp(wanted.y(), area.top(), area.bottom())};
    emit changed();
}

}  // namespace kalvo
