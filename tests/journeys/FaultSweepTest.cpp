// Fails each request of each journey in each way, in an app of its own.

#include <gmock/gmock.h>

#include <QRegularExpression>

#include "journeys/Filings.h"
#include "journeys/Journey.h"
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
    void approach(SiteDriver& app) const {
        for (const Journey::Step& step : journey.approach)
            step(app);
    }

    void travel(SiteDriver& app) const {
        for (const Journey::Step& step : journey.steps)
            step(app);
        goHome(app);
    }

    // As far as the screens allow. True when that is to the end.
    bool struggleOn(SiteDriver& app) const {
        try {
            for (const Journey::Step& step : journey.steps) {
                step(app);
                if (fault == Fault::unanswered && app.heldRequests() > 0)
                    app.advance(giveUpMs);
            }
            return true;
        } catch (const DriverError& error) {
            EXPECT_THAT(error.what(), testing::Not(testing::StartsWith("Gave up waiting")));
            return false;
        }
    }

    void failOneRequest(const site::Match& match, const QList<Filing>& rightFilings) const {
        SiteDriver app;
        journey.start(app);
        approach(app);
        app.site.clearRequests();
        app.site.fail(fault, match);
        const bool hasReachedEnd = struggleOn(app);
        goHome(app);
        app.site.release();
        app.advance(2 * giveUpMs);
        EXPECT_TRUE(isHome(app)) << "a late answer or a timer took the screen";
        EXPECT_FALSE(app.site.requests(match).isEmpty()) << "the fault never struck";

        const QList<Filing> filings = filingsAt(app.site);
        expectNoWrongFiling(filings, rightFilings, hasReachedEnd);
        if (hasReachedEnd && journey.files.contains("Scorm_log__c") && filings.isEmpty()) {
            EXPECT_FALSE(match.operation.isEmpty()) << "a content file cost the record";
            EXPECT_FALSE(app.site.rows("FlexErrorLogs__c").isEmpty()) << "the record is lost without a trace";
        }

        SCOPED_TRACE("on the second try, with nothing failing");
        app.site.clearFaults();
        approach(app);
        travel(app);
        EXPECT_THAT(filingsAt(app.site), testing::UnorderedElementsAreArray(filings + rightFilings));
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

    const Journey& journey = std::get<Journey>(GetParam());
    const Fault fault = std::get<Way>(GetParam()).fault;
};

TEST_P(FaultSweep, NoFailedRequestStrandsTheLearnerOrSpoilsARecord) {
    QList<site::Request> requests;
    QList<Filing> filings;
    {
        SiteDriver app;
        journey.start(app);
        approach(app);
        app.site.clearRequests();
        travel(app);
        requests = app.site.requests();
        filings = filingsAt(app.site);
    }
    QStringList kinds;
    for (const Filing& filing : filings)
        kinds << filing.kind;
    ASSERT_EQ(kinds, journey.files);

    for (const site::Match& match : matchesFor(requests)) {
        SCOPED_TRACE(QString("%1 %2 %3 #%4").arg(match.path, match.operation, match.body).arg(match.nth));
        EXPECT_NO_THROW(failOneRequest(match, filings));
    }
}

INSTANTIATE_TEST_SUITE_P(, FaultSweep,
                         testing::Combine(testing::ValuesIn(journeys()), testing::ValuesIn(ways)),
                         [](const auto& info) {
                             return std::get<Journey>(info.param).name + '_' + std::get<Way>(info.param).name;
                         });

}  // namespace
}  // namespace kalvo::test
