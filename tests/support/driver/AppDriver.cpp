#include "support/driver/AppDriver.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QStyleHints>

#include "app/Application.h"
#include "app/kalvoMobile.h"
#include "core/ViewController.h"
#include "platform/Http.h"
#include "support/driver/Animations.h"
#include "support/driver/ItemSearch.h"
#include "support/driver/WarningWatch.h"

namespace kalvo::test {
namespace {

void polishTree(QQuickItem* item) {
    if (!item->isVisible())
        return;
    item->ensurePolished();
    const QList<QQuickItem*> before = item->childItems();
    for (const QPointer<QQuickItem>& child : QList<QPointer<QQuickItem>>(before.begin(), before.end())) {
        if (child)
            polishTree(child);
    }
    item->ensurePolished();
}

}  // namespace

AppDriver::AppDriver()
    : m_warnings(std::make_unique<WarningWatch>()), m_animations(std::make_unique<Animations>()) {
    // Qt tells double clicks by real time, which would make two taps in a row a matter of chance.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    // No test may reach for a host outside this machine. Without a start page no web engine starts.
    settings.productionStart = settings.testStart = QString();
}

AppDriver::~AppDriver() {
    m_application.reset();
    processEvents();
}

void AppDriver::startAtSplash(QSize size) {
    m_application.reset();
    m_application = std::make_unique<Application>(settings, device, size);
    if (!m_application->window())
        throw DriverError("The window did not load");
    window().requestActivate();
    waitFor([this] { return window().isExposed() && window().isActive(); }, "the window");
    settle();
}

void AppDriver::start(QSize size) {
    startAtSplash(size);
    advance(1000);
}

AppRoot& AppDriver::root() const {
    return m_application->root();
}

QQuickWindow& AppDriver::window() const {
    return *m_application->window();
}

void AppDriver::changeView(const QString& name) {
    ViewController().changeView(name);
    settle();
}

void AppDriver::resize(QSize size) {
    window().resize(size);
    waitFor([&] { return window().contentItem()->size() == size; }, "the resize");
    settle();
}

void AppDriver::setActive(bool active) {
    emit qGuiApp->applicationStateChanged(active ? Qt::ApplicationActive : Qt::ApplicationInactive);
    settle();
}

void AppDriver::finishLoads() {
    const auto allArrived = [this] {
        return HttpCall::pendingCount() <= (heldRequests ? heldRequests() : 0);
    };
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!allArrived())
        waitFor(allArrived, "the loads under way");
}

void AppDriver::layOut() {
    processEvents();
    polishTree(window().contentItem());
}

void AppDriver::settle() {
    // Twice: an animation's end, or a layout, may start more work.
    for (int round = 0; round < 2; ++round) {
        processEvents();
        finishLoads();
        clock.advance(0, [this] { finishLoads(); });
        layOut();
        m_animations->skipAhead();
    }
    layOut();
}

void AppDriver::advance(qint64 ms) {
    finishLoads();
    clock.advance(ms, [this] { finishLoads(); });
    settle();
}

void AppDriver::waitFor(const std::function<bool()>& condition, const char* what, int limitMs) {
    if (!waitUntil(condition, limitMs))
        throw DriverError(QString("Gave up waiting for ") + what);
}

QQuickItem* AppDriver::item(const QString& path) const {
    QQuickItem* found = findItem(window().contentItem(), path);
    if (!found)
        throw DriverError("There is no item " + path);
    return found;
}

bool AppDriver::isShown(const QString& path) const {
    const QQuickItem* found = findItem(window().contentItem(), path);
    return found && isSeen(found);
}

QVariant AppDriver::property(const QString& path, const char* name) const {
    const QVariant value = item(path)->property(name);
    if (!value.isValid())
        throw DriverError(path + " has no property " + name);
    return value;
}

QRectF AppDriver::rect(const QString& path) const {
    return windowRect(item(path));
}

QPointF AppDriver::reach(const QString& path) const {
    const QQuickItem* wanted = item(path);
    const QPointF centre = windowRect(wanted).center();
    if (!isSeen(wanted) || windowRect(wanted).isEmpty())
        throw DriverError(path + " is hidden");
    if (!isInSight(wanted, centre))
        throw DriverError(path + " is off screen");
    // A disabled item lets presses through to what is beneath it, and may be tapped all the same.
    const QQuickItem* target = pressTarget(window().contentItem(), centre);
    if (wanted->isEnabled() && target && target != wanted && !wanted->isAncestorOf(target) &&
        !target->isAncestorOf(wanted))
        throw DriverError(QString("%1 is covered by a %2 \"%3\"")
                              .arg(path, target->metaObject()->className(), target->objectName()));
    return centre;
}

QImage AppDriver::grab() {
    settle();
    return window().grabWindow();
}

void AppDriver::saveScreen(const QString& name) {
    const QString path = buildPath("screens/" + name + ".png");
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!grab().save(path))
        throw DriverError("Cannot write " + path);
}

void AppDriver::saveScreens(const QString& name) {
    const QSize before = window().size();
    resize(tabletSize);
    saveScreen(name);
    resize(phoneSize);
    saveScreen(name + "-phone");
    resize(before);
}

}  // namespace kalvo::test
