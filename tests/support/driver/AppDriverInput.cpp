// The driver's hands: everything that sends input events.

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QQuickWindow>
#include <QTest>

#include "support/driver/AppDriver.h"
#include "support/driver/ItemSearch.h"

namespace kalvo::test {
namespace {

constexpr int dragSteps = 8;

QPointingDevice* touchScreen() {
    static QPointingDevice* screen = QTest::createTouchDevice();
    return screen;
}

QTest::QTouchEventSequence touch(QQuickWindow& window) {
    return QTest::touchEvent(&window, touchScreen());
}

QQuickItem* scrollerAround(const QQuickItem* item) {
    for (QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
        if (above->inherits("QQuickFlickable"))
            return above;
    }
    throw DriverError(item->objectName() + " lies in nothing that scrolls");
}

}  // namespace

void AppDriver::press(QPointF position) {
    if (pointer == Pointer::Finger)
        touch(window()).press(0, position.toPoint());
    else
        QTest::mousePress(&window(), Qt::LeftButton, {}, position.toPoint());
}

void AppDriver::moveTo(QPointF position) {
    if (pointer == Pointer::Finger)
        touch(window()).move(0, position.toPoint());
    else
        QTest::mouseMove(&window(), position.toPoint());
}

void AppDriver::release(QPointF position) {
    if (pointer == Pointer::Finger)
        touch(window()).release(0, position.toPoint());
    else
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, position.toPoint());
}

void AppDriver::cancelTouch() {
    QTouchEvent cancel(QEvent::TouchCancel, touchScreen());
    QCoreApplication::sendEvent(&window(), &cancel);
    release({-1, -1});  // only ends Qt's own record of the finger
    settle();
}

void AppDriver::hover(QPointF position) {
    // A mouse arrives in several moves, of which the first only enters the item.
    QTest::mouseMove(&window(), position.toPoint() - QPoint(1, 0));
    QTest::mouseMove(&window(), position.toPoint());
    settle();
}

void AppDriver::tapAt(QPointF position) {
    press(position);
    release(position);
    settle();
}

void AppDriver::drag(QPointF from, QPointF to) {
    press(from);
    for (int step = 1; step <= dragSteps; ++step)
        moveTo(from + (to - from) * step / dragSteps);
    release(to);
    settle();
}

void AppDriver::pinch(QPointF centre, double factor) {
    const QPoint middle = centre.toPoint();
    const auto arm = [&](int step) { return QPoint(qRound(60 * (1 + (factor - 1) * step / 2)), 0); };
    touch(window()).press(0, middle - arm(0)).press(1, middle + arm(0));
    for (int step = 1; step <= 2; ++step)
        touch(window()).move(0, middle - arm(step)).move(1, middle + arm(step));
    touch(window()).release(0, middle - arm(2)).release(1, middle + arm(2));
    settle();
}

void AppDriver::scrollTo(const QString& path) {
    for (int swipes = 0; swipes < 100; ++swipes) {
        const QQuickItem* wanted = item(path);
        const QPointF centre = windowRect(wanted).center();
        if (isInSight(wanted, centre))
            return;
        swipe(scrollerAround(wanted), centre.y() > windowRect(scrollerAround(wanted)).center().y());
    }
    throw DriverError("Scrolling does not bring up " + path);
}

void AppDriver::swipe(QQuickItem* scroller, bool towardsEnd) {
    const QRectF area = windowRect(scroller) & QRectF({0, 0}, window().size());
    const QPointF half(0, area.height() * (towardsEnd ? 0.35 : -0.35));
    const QPointF middle(area.left() + 4, area.center().y());
    press(middle + half);
    for (int step = 1; step <= dragSteps; ++step)
        moveTo(middle + half - half * 2 * step / dragSteps);
    release(middle - half);
    // How far a flick carries on depends on real time.
    QMetaObject::invokeMethod(scroller, "cancelFlick");
    settle();
}

void AppDriver::choose(const QString& comboPath, int row) {
    tap(comboPath);
    auto* list = property(comboPath, "popup").value<QObject*>()->property("contentItem").value<QQuickItem*>();
    if (!list || !list->isVisible() || !list->window())
        throw DriverError(comboPath + " did not open");
    const QString name = QString("choice%1").arg(row);
    const bool liesBelow = row > property(comboPath, "currentIndex").toInt();
    for (int swipes = 0; swipes < 100 && !findItem(list, name); ++swipes)
        swipe(list, liesBelow);
    scrollTo(name);
    tap(name);
}

void AppDriver::type(const QString& path, const QString& text) {
    tap(path);
    QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&window(), Qt::Key_Delete);
    for (const char32_t character : text.toUcs4()) {
        if (character >= ' ' && character < 0x7f) {
            QTest::keyClick(&window(), char(character));
            continue;
        }
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUcs4(&character, 1));
        QCoreApplication::sendEvent(window().focusObject(), &commit);
    }
    settle();
}

void AppDriver::pressKey(Qt::Key key) {
    QTest::keyClick(&window(), key);
    settle();
}

}  // namespace kalvo::test
