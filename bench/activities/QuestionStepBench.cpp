#include <QQuickItem>

#include "bench/support/Measure.h"
#include "support/driver/SiteDriver.h"

namespace kalvo::bench {
namespace {

using test::SiteDriver;

// Goes to and fro through the questions. Each sample runs from the button's click to the drawn
// question; the trainer's includes fetching the item's movies.
double stepP99(SiteDriver& app, const char* next, const char* back) {
    std::vector<double> samples;
    while (samples.size() < 300) {
        if (!app.isShown(next))
            std::swap(next, back);
        QQuickItem* button = app.item(next);
        samples.push_back(millisecondsOf([&] {
            QMetaObject::invokeMethod(button, "clicked");
            app.grab();
        }));
    }
    return percentile(samples, 99);
}

void questionStep(benchmark::State& state) {
    for (auto _ : state) {
        SiteDriver app;
        app.start();
        app.launch("test_fixed");
        const double test = stepP99(app, "bNext", "bBack");

        app.launch("trainer");
        for (const char* control : {"myList/row_1", "myList/row_1.1", "bStart"})
            app.tap(control);
        state.counters["question_step_p99_ms"] = std::max(test, stepP99(app, "bNext", "bPrev"));
    }
}
BENCHMARK(questionStep)->Iterations(1);

}  // namespace
}  // namespace kalvo::bench
