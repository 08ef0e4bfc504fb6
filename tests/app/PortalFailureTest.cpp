#include "core/AppRoot.h"
#include "core/views/ViewInterfaces.h"
#include "support/Test.h"
#include "support/driver/SiteDriver.h"

namespace kalvo::test {

TEST(PortalFailure, APageThatDoesNotLoadCanBeTriedAgain) {
    SiteDriver app;
    app.start();
    for (const auto fault : {site::Fault::errorStatus, site::Fault::dropped}) {
        app.site.fail(fault, {.path = "/Kalvo"});
        app.root().header_swv->showForceFlexLoadSWF(app.site.portalUrl());
        app.waitFor([&] { return app.isShown("pageRetryBtn"); }, "the failure");
        app.saveScreen("app/portal-failure");
        app.site.clearFaults();
        app.tap("pageRetryBtn");
        app.waitFor([&] { return !app.isShown("pageRetryBtn"); }, "the page");
        app.waitForPortal();
    }
}

TEST(PortalFailure, InLocalMenuModeAMissingPortalLeadsBackToTheMenu) {
    SiteDriver app;
    app.settings.qtiSwfMode = true;
    app.site.fail(site::Fault::dropped, {.path = "/Kalvo"});
    app.start();
    app.root().header_swv->showForceFlexLoadSWF(app.site.portalUrl());
    app.changeView("SWVB");
    app.waitFor([&] { return app.isShown("toMenuBtn"); }, "the failure");
    app.tap("toMenuBtn");
    EXPECT_TRUE(app.isShown("fMenuView"));
}

}  // namespace kalvo::test
