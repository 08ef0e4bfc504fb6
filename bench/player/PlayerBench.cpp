#include "LongLesson.h"
#include "RealRun.h"
#include "bench/support/Measure.h"
#include "player/fPresentView.h"
#include "player/playback/LessonPlayback.h"
#include "support/Ffmpeg.h"

namespace kalvo::bench {
namespace {

constexpr double waitMs = 1000;

double sceneChangeP99(RealRun& run, LessonPlayback& playback) {
    std::vector<double> samples;
    for (int change = 1; change <= 5 * longLessonScenes; ++change) {
        samples.push_back(millisecondsOf([&] {
            playback.showSceneFunc(change % longLessonScenes);
            run.waitForFrame();
        }));
    }
    return percentile(samples, 99);
}

void lesson(benchmark::State& state) {
    RealRun run(test::narrationOf(QString("sine=r=22050:d=%1").arg(longLessonSeconds)));
    fPresentView& player = fPresentView::instance();
    for (auto _ : state) {
        bool hasStarted = false;
        state.counters["lesson_start_ratio"] = millisecondsOf([&] { hasStarted = run.launch(); }) / waitMs;
        if (!hasStarted)
            return state.SkipWithError("The lesson did not start");
        state.counters["scene_change_p99_ms"] = sceneChangeP99(run, *player.playback());

        // The busiest of the animations, each of which moves all the time.
        double playing = 0;
        for (const int scene : {1, 2, 3, 5}) {
            player.playback()->showSceneFunc(scene);
            run.waitForFrame();
            playing = std::max(playing, cpuPercentOver(5000));
        }
        state.counters["playing_cpu_percent"] = playing;
        player.pauseLesson();
        cpuPercentOver(500);
        state.counters["paused_cpu_percent"] = cpuPercentOver(5000);
    }
}
BENCHMARK(lesson)->Iterations(1);

}  // namespace
}  // namespace kalvo::bench
