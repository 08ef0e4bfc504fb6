#include "app/Application.h"
#include "bench/support/Measure.h"
#include "core/ViewController.h"
#include "support/TempFiles.h"

namespace kalvo::bench {

// The app on the real clock, on a page where nothing moves, once the bars have faded.
static void idle(benchmark::State& state) {
    test::TempFiles files;
    const Application application({.qtiSwfMode = true}, {}, {1024, 768});
    ViewController().changeView("Faq");
    cpuPercentOver(4000);
    for (auto _ : state)
        state.counters["idle_cpu_percent"] = cpuPercentOver(5000);
}
BENCHMARK(idle)->Iterations(1);

}  // namespace kalvo::bench
