#pragma once

#include <QObject>
#include <QPointF>

class QMouseEvent;
class QPointerEvent;
class QTouchEvent;

namespace kalvo {

// Watches all pointer input of the window, whichever item takes it, and turns pinches into zoom
// steps. Install it as the window's event filter. Positions are the window's.
class RootInput : public QObject {
    Q_OBJECT
public:
    explicit RootInput(QObject* parent);

    // While pointerMoved() or zoomGesture() is handled: takes the press away from the item under
    // the pointer, so that lifting the finger is no tap. An item that is being dragged keeps it;
    // false then.
    bool claimPointer();

signals:
    void pointerPressed(QPointF position);
    void pointerMoved(QPointF position);
    void pointerReleased();
    void doubleTapped();
    // The change of scale since the previous step of the same pinch.
    void zoomGesture(double factor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchMouse(const QMouseEvent& event);
    void watchTouch(const QTouchEvent& event);
    void press(QPointF position);
    void release(QPointF position);

    int m_doubleClickMs;
    QPointerEvent* m_event = nullptr;
    double m_pinchSpan = 0;
    bool m_pinched = false;
    QPointF m_pressPosition;
    QPointF m_lastTapPosition;
    qint64 m_lastTapMs = -1;
};

}  // namespace kalvo
