#include "support/driver/SiteDriver.h"

#include "app/kalvoMobile.h"
#include "app/portal/PageCallbacks.h"
#include "core/SharedData.h"
#include "core/views/ViewInterfaces.h"
#include "site/portal/Handoff.h"
#include "support/driver/ItemSearch.h"

namespace kalvo::test {

using site::CourseItem;

SiteDriver::SiteDriver() : site(buildPath("sample")) {
    const QString path = files.storagePath("site.ini");
    const Status written = files.write(path, site.appSettings());
    const Result<Settings> read = written ? Settings::read(path) : written.error();
    if (!read)
        throw DriverError(read.error().message);
    settings = *read;
    settings.productionStart = settings.testStart = QString();  // until openPortal()
    heldRequests = [this] {
        return int(
            std::ranges::count_if(site.heldRequests(), std::bind_front(&NumberedHttp::isAwaited, &m_http)));
    };
}

QJsonValue SiteDriver::callBack(const QString& name, const QString& argument) {
    const QJsonValue result = static_cast<kalvoMobile&>(root()).pageCallbacks().call(name, argument);
    settle();
    return result;
}

void SiteDriver::openSession(const QString& lmsId) {
    m_lmsId = lmsId;
    m_sessionId = site.openSession(lmsId);
}

void SiteDriver::signIn(const QString& lmsId) {
    openSession(lmsId);
    callBack("kalvoLoginCheck", m_sessionId + '@' + site.endpoint());
}

void SiteDriver::launch(const QString& itemId, const QString& level) {
    const auto item = std::ranges::find(site::courseItems(), itemId, &CourseItem::itemId);
    if (item == site::courseItems().end())
        throw DriverError("The course has no item " + itemId);
    launchItem(*item, level);
}

void SiteDriver::launchLesson(const QString& number, const QString& level, const QString& classCode) {
    const CourseItem item{
        .kind = CourseItem::Kind::lesson, .itemId = "item1", .name = number, .classCode = classCode};
    site.putFile(item.pagePath(level), item.startPage(level).toUtf8());
    launchItem(item, level);
}

void SiteDriver::launchTest(const QString& requestName) {
    const CourseItem item{.kind = CourseItem::Kind::test, .itemId = "item1", .name = requestName};
    site.putFile(item.pagePath({}), item.startPage({}).toUtf8());
    launchItem(item, {});
}

void SiteDriver::launchDirect(const QString& pagePath) {
    launchItem({.kind = CourseItem::Kind::direct, .itemId = "item1", .name = pagePath}, {});
}

void SiteDriver::launchItem(const CourseItem& item, const QString& level) {
    if (m_sessionId.isEmpty())
        signIn();
    const auto [callback, argument] = site::Handoff{m_sessionId, m_lmsId, site.origin()}.callFor(item, level);
    callBack(callback, argument);
}

void SiteDriver::openPortal(const QString& lmsId) {
    if (SharedData::getForceEndpointStart().isEmpty()) {
        SharedData::settings().productionStart = site.portalUrl();
        root().header_swv->showForceFlexLoadSWF(site.portalUrl());
    }
    tapOnPortal("#signin-" + lmsId);
}

void SiteDriver::tapOnPortal(const QString& selector) {
    portalPage.text(selector);
    waitForPortal();
    const bool callsApp =
        portalPage.evaluate("document.querySelector(`" + selector + "`).dataset.call").toBool();
    portalPage.evaluate(callsApp ? "" : "window.isLeaving = true");
    portalPage.tap(selector);
    waitForPortal();
}

void SiteDriver::waitForPortal() {
    portalPage.waitFor("!window.isLeaving && document.body?.dataset.ready && kalvoBridge.isIdle()");
    settle();
}

}  // namespace kalvo::test
