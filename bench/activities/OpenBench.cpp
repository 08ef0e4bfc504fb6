#include <cstdio>

#include "bench/support/Measure.h"
#include "core/AppRoot.h"
#include "core/ViewController.h"
#include "core/views/ViewInterfaces.h"
#include "support/driver/SiteDriver.h"

namespace kalvo::bench {
namespace {

using test::SiteDriver;

// One way of opening an activity.
struct Mode {
    const char* view;
    // An item of the first screen, which proves that the activity did open.
    const char* item;
    // Stores what the opener would: a launch from the portal, or the lesson that the activity reads.
    std::function<void(SiteDriver&)> prepare;
};

auto launching(const char* itemId) {
    return [itemId](SiteDriver& app) { app.launch(itemId); };
}

void fromMascot(SiteDriver& app) {
    app.launch("ktkk_010101");
    app.root().fActivityView->miniexpItemArray = {{"s03", "units.swf", "units.swf", "電気の量と単位"}};
}

void fromKeyword(SiteDriver& app) {
    app.launch("trainer");
    for (const char* control : {"row_1", "row_1.1", "bStart", "t4", "keyword1"})
        app.tap(QString("activityMain/") + control);
}

const Mode modes[] = {
    // Tests and explanations
    {"Activity_QTI", "ansNumBtn1", launching("test_random")},
    {"Activity_QTP", "myList/row_1", launching("trainer")},
    {"Activity_QTP_SCO", "answer/n1", launching("ktkk_010101")},
    {"Activity_MiniExplanation", "win_list_btn1", fromMascot},
    {"Activity_MiniExplanation_scene", "TargetImg_sp", fromMascot},
    {"Activity_MiniExplanation_sub", "TargetImg_sp", fromKeyword},

    // Quizzes
    {"Activity_TsQuiz", "light", launching("timed_quiz")},
    {"Activity_DDQuiz", "keyword3", launching("ktkk_010101")},
    {"Activity_Puzzle", "tile0", launching("ktkk_010101")},
    {"Activity_KeywordQuiz", "question_mc9", launching("ktkk_010101")},

    // Law
    {"Activity_Law", "lst", launching("law_study")},
    {"Activity_HoukiSearch", "sampleCB1", launching("law_search")},
    // Up to its header: the page itself comes from the web engine's own process.
    {"Activity_KeywordSearch", "keywordSearchTitle", launching("keyword_search")},

    // Simulators
    {"Activity_LoCase_network", "iService", launching("network")},
    {"Activity_CalculateSim", "answer_btn", launching("ktkk_010101")},
};

// From the view change to the drawn screen, with everything that it loads over loopback.
void openActivities(benchmark::State& state) {
    constexpr int openings = 100;
    double worst = 0;
    for (auto _ : state) {
        for (const Mode& mode : modes) {
            SiteDriver app;
            app.start();
            mode.prepare(app);
            std::vector<double> samples;
            for (int opening = 0; opening < openings; ++opening) {
                app.changeView("Faq");
                samples.push_back(millisecondsOf([&] {
                    ViewController().changeView(mode.view);
                    app.grab();
                }));
                if (!app.isShown(mode.item))
                    return state.SkipWithError((std::string(mode.view) + " did not open").c_str());
            }
            std::fprintf(stderr, "%s: first %.1f ms, median %.1f ms, p99 %.1f ms\n", mode.view,
                         samples.front(), percentile(samples, 50), percentile(samples, 99));
            worst = std::max(worst, percentile(samples, 99));
        }
    }
    state.counters["activity_open_p99_ms"] = worst;
}
BENCHMARK(openActivities)->Iterations(1);

}  // namespace
}  // namespace kalvo::bench
