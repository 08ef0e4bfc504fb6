#include <optional>

#include "bench/app/RealApp.h"
#include "bench/support/Measure.h"
#include "site/Site.h"

namespace kalvo::bench {
namespace {

constexpr double splashMs = 1000;

// From starting the real program until its trace says that the splash is gone and the page loaded.
void start(benchmark::State& state) {
    const site::Site site(test::buildPath("sample"));
    test::TempFiles files;

    for (auto _ : state) {
        std::vector<double> samples;
        bool hasShown = true;
        while (hasShown && samples.size() < 5) {
            std::optional<RealApp> app;
            samples.push_back(millisecondsOf([&] {
                app.emplace(files, site.appSettings());
                hasShown = test::waitUntil(
                    [&] { return app->hasTraced("Splash ended") && app->hasTraced("Portal page loaded"); });
            }));
        }
        if (hasShown)
            state.counters["start_ratio"] = percentile(samples, 50) / splashMs;
        else
            state.SkipWithError("The portal did not show");
    }
}
BENCHMARK(start)->Iterations(1);

}  // namespace
}  // namespace kalvo::bench
