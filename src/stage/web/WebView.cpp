#include "stage/web/WebView.h"

#include "platform/Http.h"

namespace kalvo {

void WebView::setViewport(const QRectF& viewport) {
    if (std::exchange(m_viewport, viewport) != viewport)
        emit viewportChanged();
}

void WebView::load(const QUrl& url) {
    m_requestedUrl = resolveAppAddress(url);
    emit loadRequested();
}

void WebView::historyBack() {
    if (m_canGoBack)
        emit backRequested();
}

void WebView::finishLoad(const QUrl& url, bool succeeded) {
    m_failedUrl = succeeded ? QUrl() : url;
    emit loadFinished(succeeded);
}

bool WebView::mayChangeLocation(const QUrl& target, bool isMainFrame) const {
    return !allowsLocationChange || allowsLocationChange(target, isMainFrame);
}

}  // namespace kalvo
