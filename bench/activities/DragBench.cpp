#include <QQuickWindow>
#include <cmath>
#include <cstdio>

#include "bench/support/Measure.h"
#include "support/driver/SiteDriver.h"

namespace kalvo::bench {
namespace {

// A finger carries a tile round the board, over its targets. Each sample runs from one move to the
// whole window drawn in software.
void dragFrame(benchmark::State& state) {
    double worst = 0;
    for (auto _ : state) {
        test::SiteDriver app;
        app.start();
        app.launch("ktkk_010101");
        for (const auto& [view, tile] :
             {std::pair{"Activity_DDQuiz", "keyword0"}, {"Activity_Puzzle", "tile0"}}) {
            app.changeView(view);
            QPointF finger = app.reach(tile);
            app.press(finger);
            std::vector<double> samples;
            for (int step = 0; step < 600; ++step) {
                finger = {512 + 300 * std::cos(step * 0.05), 400 + 250 * std::sin(step * 0.08)};
                samples.push_back(millisecondsOf([&] {
                    app.moveTo(finger);
                    app.window().grabWindow();
                }));
                if (!app.rect(tile).contains(finger))
                    return state.SkipWithError("the tile did not follow the finger");
            }
            app.release(finger);
            std::fprintf(stderr, "%s: drag frame median %.1f ms, p99 %.1f ms\n", view,
                         percentile(samples, 50), percentile(samples, 99));
            worst = std::max(worst, percentile(samples, 99));
        }
    }
    state.counters["drag_frame_p99_ms"] = worst;
}
BENCHMARK(dragFrame)->Iterations(1);

}  // namespace
}  // namespace kalvo::bench
