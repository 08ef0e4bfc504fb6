#include "stage/RootInput.h"

#include <QGuiApplication>
#include <QLineF>
#include <QQuickItem>
#include <QStyleHints>
#include <QTouchEvent>

#include "platform/Clock.h"

namespace kalvo {
namespace {

constexpr int doubleTapMs = 400;
constexpr double tapSlack = 24;
// Fingers tremble, and any step inwards ends a zoom: smaller changes are not steps.
constexpr double pinchSlack = 6;

bool isNear(QPointF a, QPointF b) {
    return QLineF(a, b).length() <= tapSlack;
}

}  // namespace

RootInput::RootInput(QObject* parent)
    : QObject(parent), m_doubleClickMs(QGuiApplication::styleHints()->mouseDoubleClickInterval()) {}

bool RootInput::eventFilter(QObject* window, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            m_event = static_cast<QPointerEvent*>(event);
            watchMouse(*static_cast<QMouseEvent*>(event));
            break;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            m_event = static_cast<QPointerEvent*>(event);
            watchTouch(*static_cast<QTouchEvent*>(event));
            // Qt Quick would go on hovering over the place where the finger was lifted.
            if (event->type() == QEvent::TouchEnd)
                QCoreApplication::postEvent(window, new QEvent(QEvent::Leave));
            break;
        case QEvent::NativeGesture:  // a trackpad's pinch
            if (const auto* gesture = static_cast<QNativeGestureEvent*>(event);
                gesture->gestureType() == Qt::ZoomNativeGesture)
                emit zoomGesture(1 + gesture->value());
            else if (gesture->gestureType() == Qt::EndNativeGesture)
                emit pointerReleased();
            break;
        default:
            break;
    }
    m_event = nullptr;
    return false;
}

void RootInput::watchMouse(const QMouseEvent& event) {
    if (event.device()->type() == QInputDevice::DeviceType::TouchScreen)
        return;  // made from a touch that was seen already
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(m_doubleClickMs);
    if (event.type() == QEvent::MouseMove && (event.buttons() & Qt::LeftButton))
        emit pointerMoved(event.position());
    else if (event.button() == Qt::LeftButton && event.type() == QEvent::MouseButtonPress)
        press(event.position());
    else if (event.button() == Qt::LeftButton)
        release(event.position());
}

void RootInput::watchTouch(const QTouchEvent& event) {
    // Qt makes a double click of two quick taps, and controls then never see the second one's release.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    const auto& points = event.points();
    if (event.type() == QEvent::TouchCancel || points.isEmpty()) {
        m_pinchSpan = 0;
        emit pointerReleased();
        return;
    }
    if (event.type() == QEvent::TouchBegin)
        press(points[0].position());

    const double span = points.size() < 2 ? 0 : QLineF(points[0].position(), points[1].position()).length();
    m_pinched |= span > 0;
    if (span == 0 || m_pinchSpan == 0)
        m_pinchSpan = span;
    else if (std::abs(span - m_pinchSpan) >= pinchSlack)
        emit zoomGesture(span / std::exchange(m_pinchSpan, span));

    if (event.type() == QEvent::TouchEnd)
        release(points[0].position());
    else if (event.type() == QEvent::TouchUpdate && !m_pinched)
        emit pointerMoved(points[0].position());
}

void RootInput::press(QPointF position) {
    m_pressPosition = position;
    m_pinched = false;
    m_pinchSpan = 0;
    emit pointerPressed(position);
}

void RootInput::release(QPointF position) {
    emit pointerReleased();
    const qint64 nowMs = Clock::instance().elapsedMs();
    const bool isTap = !m_pinched && isNear(position, m_pressPosition);
    const bool isSecondTap = isTap && m_lastTapMs >= 0 && nowMs - m_lastTapMs <= doubleTapMs &&
                             isNear(position, m_lastTapPosition);
    m_lastTapMs = isTap && !isSecondTap ? nowMs : -1;
    m_lastTapPosition = position;
    if (isSecondTap)
        emit doubleTapped();
}

bool RootInput::claimPointer() {
    if (!m_event)
        return true;
    for (const QEventPoint& point : m_event->points()) {
        auto* item = qobject_cast<QQuickItem*>(m_event->exclusiveGrabber(point));
        if (item && !m_pinched && (item->keepMouseGrab() || item->keepTouchGrab()))
            return false;
        m_event->setExclusiveGrabber(point, nullptr);
        m_event->clearPassiveGrabbers(point);
    }
    return true;
}

}  // namespace kalvo
