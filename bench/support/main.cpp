#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>

#include "support/Headless.h"

namespace {

// Prints each counter as a "name value" line and nothing else.
class FigureReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                std::fprintf(stderr, "%s: %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
                failed = true;
            }
            for (const auto& [name, counter] : run.counters)
                std::printf("%s %.2f\n", name.c_str(), counter.value);
        }
        std::fflush(stdout);
    }

    bool failed = false;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    kalvo::test::prepareHeadlessRun();
    QGuiApplication application(argc, argv);
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.failed ? 1 : 0;
}
