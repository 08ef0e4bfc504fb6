#include "app/portal/PageCallbacks.h"

#include <QJsonObject>

#include "app/launch/ContentLauncher.h"
#include "app/launch/LaunchTexts.h"
#include "app/menu/fMenuView.h"
#include "app/portal/LearnerCsv.h"
#include "app/portal/PageCall.h"
#include "app/portal/SWVB.h"
#include "app/records/RecordWriter.h"
#include "core/AppRoot.h"
#include "core/Debug.h"
#include "core/SharedData.h"
#include "core/ViewController.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Files.h"
#include "player/fPresentView.h"

namespace kalvo {
namespace {

// Only pages of the CRM site and of the content servers may call the app.
bool isOwnPage(const QUrl& page) {
    const Settings& settings = SharedData::settings();
    QStringList addresses = {SharedData::getForceEndpointStart(), SharedData::getForceEndpointBase(),
                             settings.honbanContentsPath, settings.sandboxContentsPath};
    if (settings.debugLocalhost)
        addresses << settings.devLocalhostContentsPath;
    return std::ranges::any_of(addresses, [&](const QUrl& own) { return isPageUnder(page, own); });
}

QJsonObject versionRecord() {
    const AppVersionRecord version = SharedData::getTarsuVerion();
    QJsonObject record{{"appName", version.appName}, {"appVerNo", version.appVerNo}};
    if (!version.deviceOS.isEmpty())
        record["deviceOS"] = version.deviceOS;
    return record;
}

// Gives what the hand-off asks for.
QString storeSession(const QString& text) {
    const SessionHandoff handoff = SessionHandoff::read(text);
    SharedData::setForceSessionID(handoff.sessionId);
    SharedData::setForceEndpoint(handoff.endpoint);
    return handoff.target;
}

// A page can call while a lesson is open. That lesson waits, silent, for "showPresentView".
void showInsteadOfLesson(const QString& viewName) {
    fPresentView::instance().pauseLesson();
    ViewController().changeView(viewName);
}

}  // namespace

PageCallbacks::PageCallbacks(AppRoot& root, SWVB& portal, fMenuView& menu, ContentLauncher& launcher,
                             RecordWriter& records)
    : m_root(root), m_portal(portal), m_menu(menu), m_launcher(launcher), m_records(records) {
    portal.webView()->allowsLocationChange = std::bind_front(&PageCallbacks::allowsLocation, this);
}

bool PageCallbacks::allowsLocation(const QUrl& target, bool isMainFrame) {
    const QString location = target.toString(QUrl::FullyEncoded);
    if (!PageCall::isCall(location))
        return true;
    WebView& webView = *m_portal.webView();
    const Result<PageCall> pageCall = PageCall::read(location);
    if (!isMainFrame || !isOwnPage(webView.location())) {
        doDebug("Dropped a call from a frame or a foreign page, on", webView.location().host());
    } else if (!pageCall) {
        doDebug("Dropped a malformed page call:", pageCall.error().message);
    } else {
        const QJsonValue result = call(pageCall->method, pageCall->argument);
        if (!result.isNull() && !pageCall->replyName.isEmpty())
            webView.runScript(pageCall->replyScript(result));
    }
    return false;
}

QJsonValue PageCallbacks::call(const QString& name, const QString& argument) {
    struct Callback {
        const char* name;
        void (PageCallbacks::*run)(const QString& argument);
        QJsonValue (*answer)() = nullptr;
    };
    static const Callback callbacks[] = {
        {"setMenuManifest", &PageCallbacks::setMenuManifest},
        {"setSwvbFullScreen", &PageCallbacks::setSwvbFullScreen, [] { return QJsonValue("kalvoMobile"); }},
        {"backToLogin", &PageCallbacks::backToLogin},
        {"swvbDebug", &PageCallbacks::swvbDebug},
        {"swvUrlOpenBrowser", &PageCallbacks::swvUrlOpenBrowser},
        {"showForceFlexSWF", &PageCallbacks::showForceFlexSWF},
        {"showForceFlexSWFGraph", &PageCallbacks::showForceFlexSWFGraph},
        {"showForceFlexVideo", &PageCallbacks::showForceFlexVideo},
        {"showLearningContents", &PageCallbacks::showLearningContents},
        {"showPresentView", &PageCallbacks::showPresentView},
        {"kalvoLoginCheck", &PageCallbacks::kalvoLoginCheck},
        {"setContentsPathOrigin", &PageCallbacks::setContentsPathOrigin},
        {"tarsuVersion", nullptr, [] { return QJsonValue(versionRecord()); }},
        {"historyBack", &PageCallbacks::historyBack},
        {"downloadCsvData", &PageCallbacks::downloadCsvData},
    };
    const Callback* callback = std::ranges::find(callbacks, name, &Callback::name);
    if (callback == std::end(callbacks)) {
        doDebug("Dropped a page call to an unknown callback");
        return {};
    }
    // Never the argument: it may hold the session id.
    doDebug("Page callback", name);
    if (callback->run)
        (this->*callback->run)(argument);
    return callback->answer ? callback->answer() : QJsonValue();
}

void PageCallbacks::setMenuManifest(const QString& path) {
    showInsteadOfLesson("Menu");
    m_menu.loadManifestFunc(path);
}

void PageCallbacks::setSwvbFullScreen(const QString&) {
    SharedData::setActivityStatus(false);
    m_portal.showFullScreen();
}

void PageCallbacks::backToLogin(const QString& path) {
    SharedData::setActivityStatus(false);
    m_portal.backToLogin(path);
}

void PageCallbacks::swvbDebug(const QString&) {
    m_portal.showFullScreen();
    m_root.fLearningPlanView->setVisible(false);
}

void PageCallbacks::swvUrlOpenBrowser(const QString& address) {
    const QUrl url(address);
    if (QStringList{"http", "https", "mailto"}.contains(url.scheme()))
        Desktop::instance().openUrl(url);
    else
        doDebug("Refused to open an address that is neither a web nor a mail address");
}

void PageCallbacks::showForceFlexSWF(const QString& handoff) {
    SharedData::setActivityStatus(false);
    if (SharedData::getLoadFlexSwfStatus()) {
        SharedData::setLoadFlexSwfStatus(false);
        return;
    }
    SharedData::setForceSwfName(storeSession(handoff));
    showInsteadOfLesson("RegistrationInfo");
}

void PageCallbacks::showForceFlexSWFGraph(const QString& handoff) {
    SharedData::setActivityStatus(false);
    SharedData::setForceSwfName(storeSession(handoff));
    showInsteadOfLesson("LearningPlan");
}

void PageCallbacks::showForceFlexVideo(const QString& handoff) {
    SharedData::setActivityStatus(false);
    m_launcher.showVideo(storeSession(handoff));
}

void PageCallbacks::showLearningContents(const QString& launchText) {
    m_launcher.showLearningContents(launchText, "SWVB");
}

void PageCallbacks::showPresentView(const QString&) {
    // An empty player would offer no way back, nor would one whose overlay the menu has hidden.
    fPresentView& player = fPresentView::instance();
    if (player.sceneCount() == 0)
        return;
    player.overlay().setVisible(true);
    ViewController().changeView("Present_return");
}

void PageCallbacks::kalvoLoginCheck(const QString& handoff) {
    storeSession(handoff);
    const LoginHandoff login = LoginHandoff::read(handoff);
    if (!login.lmsId.isEmpty())
        SharedData::setKalvoLMSID(login.lmsId);
    m_records.scormLogin(SharedData::getForceSessionID(), SharedData::getForceEndpoint());
    if (!login.launchText.isEmpty())
        showLearningContents(login.launchText);
}

void PageCallbacks::setContentsPathOrigin(const QString& origin) {
    SharedData::settings().contentsPathOrigin = origin;
}

void PageCallbacks::historyBack(const QString& argument) {
    if (argument.isEmpty())
        m_portal.webView()->historyBack();
}

void PageCallbacks::downloadCsvData(const QString& escapedList) {
    const auto save = [csv = learnerCsv(escapedList).toUtf8()](const QString& path) {
        return Files::instance().write(path, csv);
    };
    Desktop::instance().askSavePath(learnerCsvFileName(Clock::instance().now().date()), &m_portal, save);
}

}  // namespace kalvo
