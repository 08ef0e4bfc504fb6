#include <QQuickWindow>

#include "bench/support/Measure.h"
#include "core/SharedData.h"
#include "support/driver/SiteDriver.h"

namespace kalvo::bench {

// From a move of the finger to the finished picture of the whole window, with the longer curve.
static void sliderRedraw(benchmark::State& state) {
    test::SiteDriver app;
    app.start();
    SharedData::setStorage(app.site.contentBase());
    SharedData::setScodir("/sco/ktkk/ktkk_010101/");
    app.changeView("Activity_CalculateSim");
    app.tap("tab_simulator_mc");
    const QRectF track = app.rect("slider1");
    const auto placeAt = [&](int move) {
        const int step = std::abs(move % 80 - 40);
        return QPointF(track.left() + track.width() * (0.1 + step * 0.02), track.center().y());
    };

    for (auto _ : state) {
        std::vector<double> samples;
        app.press(app.reach("slider1/thumb"));
        for (int move = 0; move < 400; ++move) {
            samples.push_back(millisecondsOf([&] {
                app.moveTo(placeAt(move));
                app.window().grabWindow();
            }));
        }
        app.release(placeAt(0));
        if (app.property("slider1", "value").toInt() <= 65)
            state.SkipWithError("The slider did not move");
        state.counters["slider_redraw_p99_ms"] = percentile(samples, 99);
        state.counters["slider_redraw_p50_ms"] = percentile(samples, 50);
    }
}
BENCHMARK(sliderRedraw)->Iterations(1);

}  // namespace kalvo::bench
