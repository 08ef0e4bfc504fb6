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
// one opened from the course menu the error record of its refusal, which is asked for within that
// event. When the CRM fails that call too, nothing more can be done.
TEST(OwedRecords, ATestMarkedWhileSettingOutIsOwedWhatItFiles) {
    const struct {
        const char* journey;
        bool losesErrorRecords;
    } cases[] = {{"test", false}, {"localMenu", false}, {"localMenu", true}};
    for (const auto& [name, losesErrorRecords] : cases) {
        SCOPED_TRACE(testing::Message() << name << (losesErrorRecords ? ", losing error records" : ""));
        SiteDriver app;
        OwedRecords owed(app);
        const Journey& journey = journeyNamed(name);
        journey.start(app);
        app.signIn();
        if (losesErrorRecords)
            app.site.fail(site::Fault::dropped, {.operation = "create", .body = "FlexErrorLogs__c"});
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
