#include "app/portal/SWVB.h"

#include "core/AppRoot.h"
#include "core/Debug.h"
#include "core/SharedData.h"

namespace kalvo {
namespace {

constexpr int signOutPollMs = 100;
constexpr int signOutPageMs = 3000;

}  // namespace

SWVB::SWVB(AppRoot& root) : PortalView("App/portal/PortalSkin.qml", &root), m_root(root) {
    connect(&root, &AppRoot::appSizeChanged, this, &SWVB::refitSoon);
    connect(&m_webView, &WebView::loadFinished, this,
            [](bool succeeded) { doDebug("Portal page", succeeded ? "loaded" : "failed"); });
    // Not at once: the web engine takes a while to start, and the splash should be up by then.
    m_reload.startOnce(0, [this] { loadStartPage(); });
}

void SWVB::loadStartPage() {
    m_webView.load(SharedData::getForceEndpointStart());
}

void SWVB::swvbVisible(bool visible) {
    setVisible(visible);
    refit();
}

void SWVB::setHeight(double height) {
    m_height = height == m_root.height() ? std::nullopt : std::optional(height);
    refitSoon();
}

void SWVB::showForceFlexSWFALL() {
    m_webView.setViewport({0, 0, m_root.width(), m_root.height()});
}

void SWVB::showForceFlexLoadSWF(const QString& address) {
    m_webView.load(address);
}

void SWVB::showFullScreen() {
    m_timerLogout.stop();
    showForceFlexSWFALL();
}

void SWVB::backToLogin(const QString& path) {
    showForceFlexSWFALL();
    m_webView.load(SharedData::getForceEndpointStart() + path);
    m_timerLogout.startRepeating(signOutPollMs, [this](int) {
        if (m_webView.location().toString().contains("signout.jsp"))
            backToLogin2();
    });
}

void SWVB::backToLogin2() {
    m_timerLogout.stop();
    m_reload.startOnce(signOutPageMs, [this] { loadStartPage(); });
}

void SWVB::refitSoon() {
    if (!m_refit.isRunning())
        m_refit.startOnce(0, [this] { refit(); });
}

void SWVB::refit() {
    const QRectF area(0, 0, m_root.width(), m_height.value_or(m_root.height()));
    m_webView.setViewport(isVisible() ? area : AppRoot::_vpRectUnvisible);
}

}  // namespace kalvo
