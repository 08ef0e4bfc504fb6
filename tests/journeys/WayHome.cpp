#include "journeys/WayHome.h"

#include <QQuickWindow>

#include "core/AppRoot.h"
#include "core/views/ViewInterfaces.h"
#include "support/driver/ItemSearch.h"

namespace kalvo::test {
namespace {

constexpr int mostMoves = 60;
constexpr int waitMs = 5000;

// Those of what lies on top come first.
const char* const closers[] = {
    // Messages and windows
    "cancelBtn", "commitBtn", "btn_ok", "dismissBtn", "descwindow_mc/btn_close", "win_mc/bClose",
    "returnBtn_mc",
    // Activities
    "activitySub/titleBar_mc/bClose", "titleBar_mc/bClose", "headder_mc/bClose", "activityMain/bClose",
    "activityMain/btn_close", "bQuit", "bTop",
    // Views
    "bClose_btn", "closeBtn", "sceneUI/exitBtn", "control/tabOpen_btn", "portalBtn", "homeBtn",
    "fMenuView/headerMenu"};

bool canTap(const AppDriver& app, const QString& path) {
    if (!app.isShown(path) || !app.item(path)->isEnabled())
        return false;
    try {
        app.reach(path);
        return true;
    } catch (const DriverError&) {
        return false;
    }
}

}  // namespace

bool isHome(const AppDriver& app) {
    QList<View*> shown = app.root().views();
    shown.removeIf([](const View* view) { return !view->isVisible(); });
    if (shown.size() != 1 || app.isShown("onlineSwv"))
        return false;
    if (shown.first() == app.root().header_swv)
        return app.rect("portalPage").size() == app.window().size();
    return shown.first() == app.root().fMenuView && app.isShown("fMenuView/lst");
}

void goHome(AppDriver& app) {
    QStringList moves;
    while (!isHome(app)) {
        if (moves.size() == mostMoves) {
            app.saveScreen("journeys/dead-end");
            throw DriverError("No way home after: " + moves.join(' '));
        }
        const auto closer =
            std::ranges::find_if(closers, [&](const char* path) { return canTap(app, path); });
        if (closer != std::end(closers)) {
            moves << *closer;
            app.tap(*closer);
            continue;
        }
        // A zoomed screen may have its controls out of sight.
        moves << "wait";
        app.pinch(QRectF({}, app.window().size()).center(), 0.5);
        app.advance(waitMs);
    }
}

}  // namespace kalvo::test
