#include "journeys/RandomUser.h"

#include <QQuickWindow>

#include "core/SharedData.h"
#include "support/driver/ItemSearch.h"

namespace kalvo::test {
namespace {

void collectControls(QQuickItem* item, QList<QQuickItem*>& found) {
    if (!item->isVisible() || !item->isEnabled())
        return;
    const bool takesPresses =
        (item->acceptedMouseButtons() & Qt::LeftButton) && !item->inherits("QQuickText");
    if (takesPresses && isInSight(item, windowRect(item).center()))
        found << item;
    for (QQuickItem* child : item->childItems())
        collectControls(child, found);
}

QString textOf(QPointF point) {
    return QString("(%1, %2)").arg(qRound(point.x())).arg(qRound(point.y()));
}

}  // namespace

QString RandomUser::act() {
    static const std::pair<int, QString (RandomUser::*)()> percentages[] = {
        {42, &RandomUser::tapControl}, {8, &RandomUser::tapAnywhere},   {3, &RandomUser::doubleTap},
        {12, &RandomUser::drag},       {3, &RandomUser::interruptDrag}, {5, &RandomUser::pinch},
        {3, &RandomUser::resize},      {4, &RandomUser::switchActive},  {11, &RandomUser::wait},
        {3, &RandomUser::jumpClock},   {3, &RandomUser::pressKey},      {3, &RandomUser::disturbNetwork}};
    m_app.pointer = below(4) == 0 ? AppDriver::Pointer::Mouse : AppDriver::Pointer::Finger;
    int draw = below(100);
    const auto* chosen =
        std::ranges::find_if(percentages, [&](const auto& row) { return (draw -= row.first) < 0; });
    return (m_app.pointer == AppDriver::Pointer::Mouse ? "mouse: " : "") + (this->*chosen->second)();
}

QString RandomUser::setOut() {
    const Journey& journey = journeys()[below(journeys().size())];
    const auto steps = journey.approach + journey.steps.first(1 + below(journey.steps.size()));
    SharedData::settings().qtiSwfMode = false;
    if (journey.configure)
        journey.configure(SharedData::settings());
    try {
        for (const Journey::Step& step : steps)
            step(m_app);
    } catch (const DriverError& error) {
        // The window's size or a failed request may well stand in the way, but nothing may hang.
        if (QString(error.what()).startsWith("Gave up waiting"))
            throw;
    }
    return QString("%1 steps of %2").arg(steps.size()).arg(journey.name.c_str());
}

QPointF RandomUser::anyPoint() {
    return {double(below(m_app.window().width())), double(below(m_app.window().height()))};
}

std::pair<QPointF, QString> RandomUser::anyControl() {
    QList<QQuickItem*> controls;
    collectControls(m_app.window().contentItem(), controls);
    const QQuickItem* control = controls.value(below(std::max<qsizetype>(controls.size(), 1)));
    const QPointF point = control ? windowRect(control).center() : anyPoint();
    return {point, (control ? control->objectName() : QString()) + textOf(point)};
}

QString RandomUser::tapControl() {
    const auto [point, name] = anyControl();
    m_app.tapAt(point);
    return "tap " + name;
}

QString RandomUser::tapAnywhere() {
    const QPointF point = anyPoint();
    m_app.tapAt(point);
    return "tap " + textOf(point);
}

// The second tap comes before the first one's work is done.
QString RandomUser::doubleTap() {
    const auto [point, name] = anyControl();
    m_app.press(point);
    m_app.release(point);
    m_app.tapAt(point);
    return "double tap " + name;
}

QString RandomUser::drag() {
    const auto [from, name] = anyControl();
    const QPointF to = below(2) ? anyControl().first : anyPoint();
    m_app.drag(from, to);
    return "drag " + name + " to " + textOf(to);
}

// The screen changes under a finger that is down.
QString RandomUser::interruptDrag() {
    const auto [from, name] = anyControl();
    const QPointF to = anyPoint();
    m_app.press(from);
    m_app.moveTo((from + to) / 2);
    const QString interruption = (this->*oneOf({&RandomUser::wait, &RandomUser::jumpClock,
                                                &RandomUser::resize, &RandomUser::switchActive}))();
    m_app.moveTo(to);
    const bool isCancelled = below(2) && m_app.pointer == AppDriver::Pointer::Finger;
    isCancelled ? m_app.cancelTouch() : m_app.release(to);
    m_app.settle();
    return "drag " + name + " to " + textOf(to) + " through " + interruption +
           (isCancelled ? ", cancelled" : "");
}

QString RandomUser::pinch() {
    const QPointF centre = anyPoint();
    const double factor = oneOf({0.4, 0.8, 1.3, 2.0});
    m_app.pinch(centre, factor);
    return QString("pinch %1 by %2").arg(textOf(centre)).arg(factor);
}

QString RandomUser::resize() {
    const QSize least = m_app.window().minimumSize();
    const QSize size =
        oneOf({tabletSize, phoneSize, portraitSize, least, least + QSize{below(1000), below(700)}});
    m_app.resize(size);
    return QString("resize to %1 x %2").arg(size.width()).arg(size.height());
}

QString RandomUser::switchActive() {
    m_isActive = !m_isActive;
    m_app.setActive(m_isActive);
    return m_isActive ? "activate" : "deactivate";
}

QString RandomUser::wait() {
    const int ms = oneOf({80, 300, 1000, 3000, 8000});
    m_app.advance(ms);
    return QString("wait %1 ms").arg(ms);
}

QString RandomUser::jumpClock() {
    const int ms = oneOf({2000, 30'000, 3'600'000});
    m_app.clock.jump(ms);
    // The learner may also have set the date back or forth.
    const int days = oneOf({0, 0, -1, 400, -400});
    m_app.clock.setNow(m_app.clock.now().addDays(days));
    m_app.settle();
    return QString("jump %1 ms and %2 days").arg(ms).arg(days);
}

QString RandomUser::pressKey() {
    const Qt::Key key = oneOf({Qt::Key_1, Qt::Key_A, Qt::Key_Space, Qt::Key_Return, Qt::Key_Tab,
                               Qt::Key_Escape, Qt::Key_Down, Qt::Key_Backspace});
    m_app.pressKey(key);
    return "key " + QKeySequence(key).toString();
}

QString RandomUser::disturbNetwork() {
    using enum site::Fault;
    m_app.site.clearFaults();
    m_app.site.release();
    m_app.settle();
    const site::Fault fault = oneOf({errorStatus, dropped, cutShort, garbage, delayed, delayed, unanswered});
    const int nth = 1 + below(6);
    const QString path = oneOf({"/ver100/", "/Soap/"});
    m_app.site.fail(fault, {.path = path, .nth = nth});
    return QString("fault %1 at request %2 to %3").arg(int(fault)).arg(nth).arg(path);
}

}  // namespace kalvo::test
