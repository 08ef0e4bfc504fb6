#include <QProcess>

#include "bench/support/Measure.h"
#include "site/Site.h"
#include "support/TempFiles.h"

namespace kalvo::bench {
namespace {

constexpr double splashMs = 1000;

// From starting the real program until its trace says that the splash is gone and the page loaded.
void start(benchmark::State& state) {
    const site::Site site(test::buildPath("sample"));
    test::TempFiles files;
    const QString config = files.storagePath("site.ini");
    if (!files.write(config, site.appSettings()))
        return state.SkipWithError("Cannot write the settings");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", "kalvo.debug=true");
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    environment.insert("XDG_DATA_HOME", files.storagePath("home"));

    for (auto _ : state) {
        std::vector<double> samples;
        bool hasShown = true;
        while (hasShown && samples.size() < 5) {
            QProcess app;
            app.setProcessEnvironment(environment);
            samples.push_back(millisecondsOf([&] {
                app.start(test::buildPath("bin/kalvo"), {"--config", config});
                QByteArray trace;
                hasShown = test::waitUntil([&] {
                    trace += app.readAllStandardError();
                    return trace.contains("Splash ended") && trace.contains("Portal page loaded");
                });
            }));
            app.kill();
            app.waitForFinished();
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
