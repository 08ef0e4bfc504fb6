#include "law/keywords/activityKeywordSearch.h"

#include "core/AppRoot.h"
#include "core/SharedData.h"
#include "stage/web/WebView.h"

namespace kalvo {

activityKeywordSearch::activityKeywordSearch()
    : Activity("Law/keywords/KeywordSearchSkin.qml"),
      m_hdHeight(root().metrics().inLayoutUnits(root().metrics().setHdHeight)),
      m_size(root().width(), root().height()) {}

void activityKeywordSearch::creationComplete() {
    WebView* view = root().onlineSwv;
    connect(&root(), &AppRoot::appSizeChanged, this, &activityKeywordSearch::onResize);
    connect(view, &WebView::loadFinished, this, &activityKeywordSearch::onLoadFinished);
    // The web view outlives this page, and must not come up over the next screen.
    connect(this, &ScreenObject::retired, this, [this, view] {
        root().disconnect(this);
        view->disconnect(this);
    });
    view->setViewport(AppRoot::_vpRectUnvisible);
    view->load(SharedData::contentAddress("/learningactivity/keyword_search/keyword_search_mobile.html"));
}

void activityKeywordSearch::onLoadFinished(bool succeeded) {
    m_isLoading = false;
    emit changed();
    if (!succeeded)
        return;
    root().onlineSwv->disconnect(this);
    initView();
}

void activityKeywordSearch::onResize() {
    const QSizeF size(root().width(), root().height());
    if (std::exchange(m_size, size) != size || SharedData::getDeviceOS() != "ANDROID")
        initView();
}

void activityKeywordSearch::initView() {
    root().onlineSwv->setViewport({0, m_hdHeight, m_size.width(), m_size.height() - m_hdHeight});
}

}  // namespace kalvo
