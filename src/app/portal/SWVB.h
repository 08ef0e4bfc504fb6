#pragma once

#include <optional>

#include "core/views/ViewInterfaces.h"
#include "platform/Timer.h"
#include "stage/web/WebView.h"

namespace kalvo {

class AppRoot;

// The view that shows the portal's pages. The page area follows its viewport alone, as a native web
// view does; this keeps the viewport in step with the view, and watches a sign-out.
class SWVB : public PortalView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
public:
    explicit SWVB(AppRoot& root);

    WebView* webView() { return &m_webView; }

    void swvbVisible(bool visible) override;
    void setHeight(double height) override;
    void showForceFlexSWFALL() override;
    void showForceFlexLoadSWF(const QString& address) override;

    // Gives the page the whole window and ends a sign-out watch that still polls.
    void showFullScreen();
    // Loads the sign-out page at that path, and the start page a while after it has shown.
    void backToLogin(const QString& path);

private:
    void loadStartPage();
    void backToLogin2();
    void refitSoon();
    void refit();

    AppRoot& m_root;
    WebView m_webView;
    std::optional<double> m_height;  // none while it follows the root's
    Timer m_refit;
    Timer m_timerLogout;
    Timer m_reload;
};

}  // namespace kalvo
