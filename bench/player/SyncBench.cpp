#include <QProcess>

#include "LongLesson.h"
#include "RealRun.h"
#include "bench/support/Measure.h"
#include "player/fPresentView.h"
#include "player/playback/LessonPlayback.h"
#include "support/FakeSoundOutput.h"
#include "support/driver/SiteDriver.h"

namespace kalvo::bench {
namespace {

// Notes the gap between each frame and the sample that is heard when the frame is shown.
class GapWatch : public QObject {
public:
    // `heard` gives nothing while it cannot tell.
    GapWatch(LessonPlayback& playback, std::function<std::optional<SoundSample>()> heard) {
        connect(&playback, &LessonPlayback::frameShown, this, [this, &playback, heard] {
            const int frame = playback.currentFrame();
            const auto sample = heard();
            if (std::exchange(m_frame, frame) == frame || !sample || !playback.isPlaying())
                return;
            gaps.push_back(gapMs(*sample, frame));
        });
    }

    std::vector<double> gaps;

private:
    int m_frame = 0;
};

// The first milliseconds of a sound fade in from silence, and so do not tell the time.
std::optional<SoundSample> ifTelling(SoundSample sample) {
    return std::hypot(sample.left, sample.right) > 25'000 ? std::optional(sample) : std::nullopt;
}

void report(benchmark::State& state, const std::string& name, const GapWatch& watch, int seconds) {
    if (double(watch.gaps.size()) < seconds * 12 * 0.9)
        return state.SkipWithError("Too few frames were heard");
    state.counters[name + "_ms"] = percentile(watch.gaps, 100);
    state.counters[name + "_median_ms"] = percentile(watch.gaps, 50);
}

void simulatedDevice(benchmark::State& state) {
    test::SiteDriver app;
    test::FakeSoundOutput& speaker = app.sound;
    speaker.speed = 1.01;
    speaker.records = true;
    putLongLesson(app.site, clockNarration());
    app.start();
    app.launch(longLessonNumber);
    app.advance(1000);
    LessonPlayback& playback = *fPresentView::instance().playback();
    GapWatch watch(playback, [&] {
        return speaker.lastRecording().empty() ? std::nullopt : ifTelling(speaker.lastRecording().back());
    });

    for (auto _ : state) {
        for (int round = 0; playback.isPlaying(); ++round) {
            playback.pause();
            app.advance(app.random.below(3000));
            if (round % 2 == 0)
                playback.play();
            else
                playback.seek(app.random.below(playback.percent() + 1));
            app.advance(15'000 + app.random.below(20'000));
        }
        report(state, "sync_error", watch, longLessonSeconds);
    }
}
BENCHMARK(simulatedDevice)->Iterations(1);

// What is heard is read back from the sink's monitor, which adds a few milliseconds of its own.
void realSink(benchmark::State& state) {
    RealRun run(clockNarration());
    QProcess monitor;
    monitor.start("parec", {"--device=null.monitor", "--format=s16le", "--channels=2", "--latency-msec=5"});
    if (!monitor.waitForStarted() || !run.launch())
        return state.SkipWithError("The lesson did not start");

    SoundSample latest;
    GapWatch watch(*fPresentView::instance().playback(), [&] {
        monitor.waitForReadyRead(0);
        while (monitor.bytesAvailable() >= qint64(sizeof latest))
            monitor.read(reinterpret_cast<char*>(&latest), sizeof latest);
        return ifTelling(latest);
    });
    for (auto _ : state) {
        cpuPercentOver(60'000);
        report(state, "sync_error_real_sink", watch, 60);
    }
    monitor.kill();
    monitor.waitForFinished();
}
BENCHMARK(realSink)->Iterations(1);

}  // namespace
}  // namespace kalvo::bench
