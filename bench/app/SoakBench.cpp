#include <QCoreApplication>
#include <cstdio>

#include "bench/support/Measure.h"
#include "journeys/WayHome.h"
#include "support/driver/SiteDriver.h"

namespace kalvo::bench {
namespace {

using test::SiteDriver;

constexpr int warmRounds = 20;
constexpr int allRounds = 200;

// Each screen is drawn, so that what painting keeps counts too.
void visitLesson(SiteDriver& app) {
    const std::pair<const char*, const char*> openersAndClosers[] = {{"quizBtn", "activityMain/btn_close"},
                                                                     {"puzzleBtn", "activityMain/btn_close"},
                                                                     {"qtpSimulatorBtn", "bQuit"},
                                                                     {"simulatorBtn", "titleBar_mc/bClose"}};
    app.launch("ktkk_010101");
    app.advance(13'000);
    app.grab();
    app.tap("koutan_robo_mc");
    app.grab();
    app.tap("titleBar_mc/bClose");
    app.tap("control/tabOpen_btn");
    for (const auto& [opener, closer] : openersAndClosers) {
        app.tap(opener);
        app.grab();
        app.tap(closer);
    }
    app.changeView("Activity_KeywordQuiz");
    app.grab();
    test::goHome(app);
}

void visitActivities(SiteDriver& app) {
    const std::pair<const char*, const char*> itemsAndProofs[] = {
        {"test_random", "ansNumBtn1"}, {"trainer", "myList/row_1"}, {"timed_quiz", "light"},
        {"law_study", "lawlist"},      {"law_search", "sampleCB1"}, {"keyword_search", "onlineSwv"},
        {"network", "iService"}};
    for (const auto& [item, proof] : itemsAndProofs) {
        app.launch(item);
        app.waitFor([&] { return app.isShown(proof); }, proof);
        app.grab();
        test::goHome(app);
    }
}

void soak(benchmark::State& state) {
    SiteDriver app;
    app.start();
    for (auto _ : state) {
        std::vector<double> megabytes;
        for (int round = 1; round <= allRounds; ++round) {
            visitLesson(app);
            visitActivities(app);
            // The site shares the process, and what it keeps is not the app's growth.
            app.site.clearRequests();
            app.site.clear("Scorm_log__c");
            megabytes.push_back(residentMegabytes(QCoreApplication::applicationPid()));
            if (round % warmRounds == 0)
                std::fprintf(stderr, "after %d rounds: %.1f MB\n", round, megabytes.back());
        }
        state.counters["soak_growth_percent"] = (megabytes.back() / megabytes[warmRounds - 1] - 1) * 100;
    }
}
BENCHMARK(soak)->Iterations(1);

}  // namespace
}  // namespace kalvo::bench
