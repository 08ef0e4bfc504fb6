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
        goHome(app);
        owed.expectPaid();
    }
}

// A visit can end on a lesson that is still loading. The way home waits for it and ends it.
TEST(OwedRecords, ALessonEndedOnTheWayHomeIsOwedItsRecord) {
    SiteDriver app;
    OwedRecords owed(app);
    app.start();
    app.signIn();
    owed.startVisit();
    app.callBack("setMenuManifest", "kalvoAll_imsmanifest.xml");
    for (const char* row : {"row_section_1", "row_lesson_ktkk_010101", "row_sco_ktkk_010101_A"})
        app.tap(row);
    ASSERT_TRUE(app.isShown("loadingMc"));
    goHome(app);
    EXPECT_EQ(app.site.rows("Scorm_log__c").size(), 1);
    owed.expectPaid();
}

}  // namespace
}  // namespace kalvo::test
