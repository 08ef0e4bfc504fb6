#include "activities/host/fActivityView.h"

#include "core/AppRoot.h"
#include "core/SharedData.h"

namespace kalvo {
namespace {

constexpr double maxZoom = 3;
constexpr int watchdogMs = 5000;

// The zoomed layer may move only so far that it still covers the window.
QRectF dragArea(const AppRoot& root, double scale) {
    return {QPointF(root.width(), root.height()) * (1 - scale), QPointF(0, 0)};
}

}  // namespace

fActivityView::fActivityView(AppRoot& root, Factories factories)
    : ActivityView("Activities/host/ActivityHostSkin.qml", &root),
      m_factories(std::move(factories)),
      m_zoom(*root.input, maxZoom, [&root](double scale) { return dragArea(root, scale); }) {}

void fActivityView::setScreenSize(const QString& mode) {
    const bool isExplanation = mode.startsWith("MiniExplanation");
    if (!m_factories.contains(isExplanation ? "MiniExplanation" : mode))
        return;

    m_zoom.resetScale();
    closeSubLayer();
    miniexpQtpFlag = mode == "MiniExplanation_sub";
    miniexpSceneFlag = mode == "MiniExplanation_scene";
    if (miniexpQtpFlag)
        return show(m_sub, "MiniExplanation");
    if (miniexpSceneFlag)
        return buildSceneExplanation();

    if (mode == "QTI" || mode == "LoCase_network")
        m_zoom.addGestureEvent();
    if (mode == "QTP_SCO")
        SharedData::setReturnPage("Present_return");
    show(m_main, mode);
}

void fActivityView::viewLeft() {
    m_main.reset();
    closeSubLayer();
}

void fActivityView::closeSubLayer() {
    m_watchdog.stop();
    m_sub.reset();
    miniexpQtpFlag = miniexpSceneFlag = false;
    emit changed();
}

void fActivityView::show(ScreenPtr<Activity>& layer, const QString& factoryName) {
    layer = m_factories[factoryName]();
    // Before the skin is built, so that it starts from the first screen's state.
    layer->creationComplete();
    emit changed();
}

void fActivityView::buildSceneExplanation() {
    miniexplanationComplete = false;
    m_main.reset();
    watchSceneExplanation();
    show(m_sub, "MiniExplanation");
}

void fActivityView::watchSceneExplanation() {
    miniexplanationProgressed = false;
    m_watchdog.startOnce(watchdogMs, [this] {
        if (miniexplanationComplete)
            return;
        if (miniexplanationProgressed)
            watchSceneExplanation();
        else
            buildSceneExplanation();
    });
}

}  // namespace kalvo
