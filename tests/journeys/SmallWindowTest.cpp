#include <QQuickWindow>

#include "journeys/Journey.h"
#include "journeys/WayHome.h"
#include "support/Test.h"

namespace kalvo::test {

TEST(SmallWindow, TheWayHomeStaysWithinReach) {
    for (const Journey& journey : journeys()) {
        SiteDriver app;
        journey.start(app);
        for (const Journey::Step& step : journey.approach + journey.steps)
            step(app);
        app.resize(app.window().minimumSize());
        EXPECT_NO_THROW(goHome(app)) << journey.name;
    }
}

}  // namespace kalvo::test
