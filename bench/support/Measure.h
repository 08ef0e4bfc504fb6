#pragma once

#include <benchmark/benchmark.h>

#include <QtGlobal>
#include <functional>
#include <vector>

// Measuring in real time. A benchmark runs once and sets its figures as counters:
//
//     static void search(benchmark::State& state) {
//         for (auto _ : state)
//             state.counters["law_search_ms"] = percentile(samples, 50);
//     }
//     BENCHMARK(search)->Iterations(1);
namespace kalvo::bench {

double millisecondsOf(const std::function<void()>& work);
double percentile(std::vector<double> samples, double percent);
// The share of one core that the process uses while its event loop runs for that long.
double cpuPercentOver(int milliseconds);
// 0 when there is no such process.
double residentMegabytes(qint64 processId);

}  // namespace kalvo::bench
