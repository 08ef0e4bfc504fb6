#include "journeys/Journey.h"
#include "journeys/OwedRecords.h"
#include "journeys/WayHome.h"
#include "support/Test.h"

namespace kalvo::test {
namespace {

const Journey& journeyNamed(const std::string& name) {
    return *std::ranges::find(journeys(), name, &Journey::name);
}

// Random use sets out on a journey in one event. A test marked on the way is owed its record, and
// one opened from the course menu the error record of its refusal, which is filed within that event.
TEST(OwedRecords, ATestMarkedWhileSettingOutIsOwedWhatItFiles) {
    for (const char* name : {"test", "localMenu"}) {
        SCOPED_TRACE(name);
        SiteDriver app;
        OwedRecords owed(app);
        const Journey& journey = journeyNamed(name);
        journey.start(app);
        app.signIn();
        owed.startVisit();
        for (const Journey::Step& step : journey.approach + journey.steps)
            step(app);
        owed.look();
        goHome(app);
        owed.expectPaid();
    }
}

}  // namespace
}  // namespace kalvo::test
