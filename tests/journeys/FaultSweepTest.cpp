// Fails each request of each journey in each way, in an app of its own.

#include <gmock/gmock.h>

#include <QRegularExpression>

#include "journeys/Filings.h"
#include "journeys/Journey.h"
#include "journeys/RunTimes.h"
#include "journeys/WayHome.h"
#include "support/Test.h"
#include "support/driver/ItemSearch.h"

namespace kalvo::test {
namespace {

using site::Fault;

// The app gives a request up after a minute, and then perhaps the report of that.
constexpr int giveUpMs = 61'000;

struct Way {
    const char* name;
    Fault fault;
};

void PrintTo(const Way& way, std::ostream* out) {
    *out << way.name;
}

// The learner sits an unanswered request out, but carries on past a late one, whose answer comes
// when they are back home.
const Way ways[] = {{"errorStatus", Fault::errorStatus}, {"dropped", Fault::dropped},
                    {"cutShort", Fault::cutShort},       {"garbage", Fault::garbage},
                    {"unanswered", Fault::unanswered},   {"late", Fault::delayed}};

// Requests that run side by side arrive in any order, so each is known by what it asks for.
QList<site::Match> matchesFor(const QList<site::Request>& requests) {
    static const QRegularExpression subject("queryString>[^<]+|type>[^<]+");
    QList<site::Match> matches;
    for (qsizetype index = 0; index < requests.size(); ++index) {
        const site::Request& request = requests[index];
        // What the web engine fetches by itself comes at no fixed time.
        if (request.operation.isEmpty() && !request.path.startsWith("/ver100"))
            continue;
        site::Match match{request.path, request.operation, subject.match(request.body).captured()};
        match.nth = int(
            std::ranges::count_if(requests.first(index + 1), std::bind_front(&site::Match::covers, match)));
        matches << match;
    }
    return matches;
}

class FaultSweep : public testing::TestWithParam<std::tuple<Journey, Way>> {
protected:
    // Each step is followed by a reading of the clock.
    void approach(SiteDriver& app, RunTimes& times) const {
        for (const Journey::Step& step : journey.approach) {
            step(app);
            times.mark(app);
        }
    }

    void travel(SiteDriver& app, RunTimes& times) const {
        for (const Journey::Step& step : journey.steps) {
            step(app);
            times.mark(app);
        }
        goHome(app);
        times.mark(app);
    }

    // As far as the screens allow. True when that is to the end.
    bool struggleOn(SiteDriver& app, RunTimes& times) const {
        for (qsizetype index = 0; index < journey.steps.size(); ++index) {
            try {
                journey.steps[index](app);
                if (fault == Fault::unanswered && app.heldRequests() > 0)
                    app.advance(giveUpMs);
                times.mark(app);
            } catch (const DriverError& error) {
                EXPECT_THAT(error.what(), testing::Not(testing::StartsWith("Gave up waiting")));
                times.mark(app);
                times.stop(int(journey.steps.size() - index - 1));
                return false;
            }
        }
        return true;
    }

    void failOneRequest(const site::Match& match, const QList<Filing>& rightFilings,
                        const RunTimes& rightTimes) const {
        SiteDriver app;
        RunTimes times;
        journey.start(app);
        times.mark(app);
        approach(app, times);
        app.site.clearRequests();
        app.site.fail(fault, match);
        const bool hasReachedEnd = struggleOn(app, times);
        const bool saysThanks = app.isShown("thanks");
        const bool saysMailFailed = app.isShown("mailFailure");
        goHome(app);
        times.mark(app);
        app.site.release();
        app.advance(2 * giveUpMs);
        times.mark(app);
        EXPECT_TRUE(isHome(app)) << "a late answer or a timer took the screen";
        EXPECT_FALSE(app.site.requests(match).isEmpty()) << "the fault never struck";

        const QList<Filing> filings = filingsAt(app.site);
        expectNoWrongFiling(filings, rightFilings, hasReachedEnd);
        times.expectAgree(rightTimes);
        if (hasReachedEnd && journey.files.contains("Scorm_log__c") && filings.isEmpty()) {
            EXPECT_FALSE(match.operation.isEmpty()) << "a content file cost the record";
            EXPECT_FALSE(app.site.rows("FlexErrorLogs__c").isEmpty()) << "the record is lost without a trace";
        }
        if (journey.files.contains("Case2__c"))
            expectToldTruly(app.site, saysThanks, saysMailFailed, match);

        SCOPED_TRACE("on the second try, with nothing failing");
        app.site.clearFaults();
        RunTimes secondTimes;
        secondTimes.mark(app);
        approach(app, secondTimes);
        travel(app, secondTimes);
        secondTimes.mark(app);
        EXPECT_THAT(filingsAt(app.site), testing::UnorderedElementsAreArray(filings + rightFilings));
        secondTimes.expectAgree(rightTimes);
    }

    static void expectNoWrongFiling(const QList<Filing>& filings, QList<Filing> right, bool hasReachedEnd) {
        for (const Filing& filing : filings) {
            // A learner who is stopped on the way may leave before the lesson's end.
            const auto agrees = [&](Filing whole) {
                if (!hasReachedEnd && filing.fields.value("Data5__c").startsWith("null,null,browsed"))
                    whole.fields["Data5__c"].replace("null,null,completed", "null,null,browsed");
                return filing.agreesWith(whole);
            };
            const auto found = std::ranges::find_if(right, agrees);
            ASSERT_TRUE(found != right.end()) << "wrong or doubled: " << testing::PrintToString(filing);
            right.erase(found);
        }
    }

    // A form's thanks page says that the request was filed and copied into a case, and its
    // failure page that it was not copied.
    void expectToldTruly(const site::Site& site, bool saysThanks, bool saysMailFailed,
                         const site::Match& match) const {
        const qsizetype requests = site.rows("Case2_temp__c").size();
        const qsizetype cases = site.rows("Case2__c").size();
        if (saysThanks) {
            EXPECT_EQ(requests, 1) << "thanks for a request that was not filed";
            EXPECT_EQ(cases, 1) << "thanks for a request that was not copied";
        }
        if (saysMailFailed) {
            EXPECT_EQ(requests, 1);
            // The site may have copied it and lost only its answer, which the app cannot know.
            const bool isCopiedUnheard = match.operation == "copyCase2" && fault == Fault::cutShort;
            EXPECT_TRUE(cases == 0 || isCopiedUnheard) << "a failure page for a request that was copied";
        }
    }

    const Journey& journey = std::get<Journey>(GetParam());
    const Fault fault = std::get<Way>(GetParam()).fault;
};

TEST_P(FaultSweep, NoFailedRequestStrandsTheLearnerOrSpoilsARecord) {
    QList<site::Request> requests;
    QList<Filing> filings;
    RunTimes times;
    {
        SiteDriver app;
        journey.start(app);
        times.mark(app);
        approach(app, times);
        app.site.clearRequests();
        travel(app, times);
        times.mark(app);
        requests = app.site.requests();
        filings = filingsAt(app.site);
    }
    QStringList kinds;
    for (const Filing& filing : filings)
        kinds << filing.kind;
    ASSERT_EQ(kinds, journey.files);
    times.expectAgree(times);

    const QList<site::Match> matches = matchesFor(requests);
    ASSERT_FALSE(matches.isEmpty()) << "a journey without requests has nothing to sweep";
    for (const site::Match& match : matches) {
        SCOPED_TRACE(QString("%1 %2 %3 #%4").arg(match.path, match.operation, match.body).arg(match.nth));
        EXPECT_NO_THROW(failOneRequest(match, filings, times));
    }
}

// The network simulator runs on the device alone.
QList<Journey> sweptJourneys() {
    QList<Journey> swept = journeys();
    swept.removeIf([](const Journey& journey) { return journey.name == "networkSimulator"; });
    return swept;
}

INSTANTIATE_TEST_SUITE_P(, FaultSweep,
                         testing::Combine(testing::ValuesIn(sweptJourneys()), testing::ValuesIn(ways)),
                         [](const auto& info) {
                             return std::get<Journey>(info.param).name + '_' + std::get<Way>(info.param).name;
                         });

}  // namespace
}  // namespace kalvo::test
