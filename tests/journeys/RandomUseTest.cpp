// Seeded random use of the whole app. docs/journeys.md says how to make a long run.

#include <QRegularExpression>

#include "journeys/OwedRecords.h"
#include "journeys/RandomUser.h"
#include "journeys/WayHome.h"
#include "support/Test.h"

namespace kalvo::test {
namespace {

constexpr int eventsPerVisit = 60;

int numberFromEnvironment(const char* name, int standard) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : standard;
}

class RandomUse : public testing::TestWithParam<int> {
protected:
    void note(const QString& event) {
        if (qEnvironmentVariableIsSet("KALVO_RANDOM_TRACE"))
            std::fprintf(stderr, "%s\n", qUtf8Printable(event));
        visit << event;
    }

    void TearDown() override {
        if (HasFailure())
            std::cerr << "The last visit:\n" << visit.join('\n') << '\n';
    }

    // A visit begins with one launch, and may go on through the menu, whose lessons are "dummy6".
    void expectSoundRecords() {
        static const QRegularExpression values(
            R"(^null,null,(browsed|completed|\d+,(completed,passed|browsed,failed),.*),\d+(\.\d+)?,null,browsed,null$)");
        int launchedRecords = 0;
        for (const site::Row& record : app.site.rows("Scorm_log__c")) {
            const QString item = record["Data2__c"];
            launchedRecords += item != "dummy6";
            EXPECT_EQ(record["LMS_Id__c"], site::Site::sampleLmsId);
            EXPECT_TRUE(record["Data5__c"].contains(values)) << record["Data5__c"];
            EXPECT_EQ(item.startsWith("test_"), record["Data4__c"].contains("score")) << item;
        }
        EXPECT_LE(launchedRecords, 1);
        EXPECT_LE(app.site.rows("Case2__c").size(), 1);
        owed.expectPaid();
        for (const char* object : {"Scorm_log__c", "Case2__c", "FlexErrorLogs__c"})
            app.site.clear(object);
        app.site.clearRequests();
    }

    SiteDriver app;
    OwedRecords owed{app};
    QStringList visit;
};

TEST_P(RandomUse, NothingBreaksAndThereIsAlwaysAWayHome) {
    RandomUser user(app, quint32(numberFromEnvironment("KALVO_RANDOM_SEED", 0) + GetParam()));
    // Visits are launched past the portal's pages. A stray tap on one would load the next in real
    // time, and that page would take the screen in the middle of a later visit.
    app.settings.productionBase = "about:blank#";
    app.start();
    // The portal signs the learner in before anything opens: every record has a session to go under.
    app.signIn();
    for (int eventsLeft = numberFromEnvironment("KALVO_RANDOM_EVENTS", 600);
         eventsLeft > 0 && !HasFailure();) {
        visit.clear();
        owed.startVisit();
        note(user.setOut());
        for (; visit.size() <= eventsPerVisit && !app.isShown("portalPage"); --eventsLeft)
            note(user.act());

        app.site.clearFaults();
        app.site.release();
        app.settle();
        goHome(app);
        if (app.heldRequests() > 0)
            app.advance(61'000);
        expectSoundRecords();
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomUse, testing::Range(0, 4));

}  // namespace
}  // namespace kalvo::test
