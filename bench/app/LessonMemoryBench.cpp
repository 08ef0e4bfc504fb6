#include <QEventLoop>
#include <QTimer>
#include <cstdio>

#include "bench/app/RealApp.h"
#include "bench/support/Measure.h"
#include "site/Site.h"
#include "site/portal/Course.h"
#include "site/portal/Handoff.h"

namespace kalvo::bench {
namespace {

// Past the prologue and a panel, into the second animation.
constexpr int playingSeconds = 25;
constexpr int bareSeconds = 3;

double peakMegabytes(qint64 processId, int seconds) {
    double peak = 0;
    QEventLoop loop;
    QTimer sampler;
    sampler.callOnTimeout([&] { peak = std::max(peak, residentMegabytes(processId)); });
    sampler.start(200);
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    return peak;
}

// Stands for the portal with a learner who taps the first lesson.
QByteArray launchingPage(site::Site& site) {
    const auto [callback, argument] =
        site::Handoff{site.openSession(), site::Site::sampleLmsId, site.origin()}.callFor(
            site::courseItems().first(), "A");
    return QString(R"(<!DOCTYPE html><script src="/Kalvo/resource/bridge.js"></script>
        <script>onload = () => setTimeout(() => kalvoBridge.call("%1", ["%2"]), 500)</script>)")
        .arg(callback, argument)
        .toUtf8();
}

// Both programs show the same page. The web engine's helper processes count for neither.
void lessonMemory(benchmark::State& state) {
    site::Site site(test::buildPath("sample"));
    site.putFile("/launch.html", launchingPage(site));
    const QString page = site.contentBase() + "/launch.html";
    test::TempFiles files;

    for (auto _ : state) {
        QProcess bare;
        bare.start(test::buildPath("bin/bare_window"), {page});
        if (!test::waitUntil([&] { return !site.requests({.path = "bridge.js"}).isEmpty(); }))
            return state.SkipWithError("The bare window did not load its page");
        const double bareMegabytes = peakMegabytes(bare.processId(), bareSeconds);
        bare.kill();
        bare.waitForFinished();

        RealApp app(files, site.appSettings().replace("Start=" + site.portalUrl().toUtf8(),
                                                      "Start=" + page.toUtf8()));
        if (!test::waitUntil([&] { return !site.requests({.path = "010101.swf"}).isEmpty(); }))
            return state.SkipWithError("The lesson did not load");
        const double appMegabytes = peakMegabytes(app.processId(), playingSeconds);
        if (app.hasTraced("Back to SWVB") || residentMegabytes(app.processId()) == 0)
            return state.SkipWithError("The lesson did not play");

        std::fprintf(stderr, "lesson: %.0f MB, bare window: %.0f MB\n", appMegabytes, bareMegabytes);
        state.counters["lesson_memory_ratio"] = appMegabytes / bareMegabytes;
    }
}
BENCHMARK(lessonMemory)->Iterations(1);

}  // namespace
}  // namespace kalvo::bench
