#include <QElapsedTimer>
#include <QTimer>

#include "RealRun.h"
#include "bench/support/Measure.h"
#include "player/fPresentView.h"
#include "player/playback/LessonPlayback.h"
#include "player/scenes/activityVideo.h"
#include "support/Ffmpeg.h"
#include "support/Headless.h"

namespace kalvo::bench {
namespace {

constexpr int videoSeconds = 12;

// The longest time between two turns of the event loop while it is alive.
class StallWatch {
public:
    StallWatch() {
        m_clock.start();
        m_tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_tick, &QTimer::timeout, [this] {
            longestMs = std::max(longestMs, double(m_clock.nsecsElapsed()) / 1e6);
            m_clock.restart();
        });
        m_tick.start(1);
    }

    double longestMs = 0;

private:
    QElapsedTimer m_clock;
    QTimer m_tick;
};

// Like the lesson's own video, over a line only half as fast again as the video plays.
void slowLine(benchmark::State& state) {
    RealRun run(test::narrationOf("sine=r=22050:d=1"));
    const QByteArray video = test::writtenByFfmpeg(
        QString("-f lavfi -i testsrc=s=800x600:r=12:d=%1 -f lavfi -i sine=r=22050:d=%1 -c:v flv1 -b:v 300k "
                "-c:a libmp3lame -ar 22050 -ac 1")
            .arg(videoSeconds),
        "video.flv");
    const qint64 bytesPerSecond = video.size() * 3 / 2 / videoSeconds;
    run.site().putFile("/sco/cc01/cc01_010101/cc01_010101_high.flv", video);
    run.site().limitSpeed(bytesPerSecond, {.path = ".flv"});
    if (!run.launch("cc01_010101"))
        return state.SkipWithError("The lesson did not start");
    LessonPlayback& playback = *fPresentView::instance().playback();

    for (auto _ : state) {
        StallWatch watch;
        QElapsedTimer sincePress;
        playback.showSceneFunc(1);
        auto* scene = qobject_cast<activityVideo*>(playback.sceneObj(1));
        scene->startvideo_clickHandler();
        sincePress.start();
        if (!test::waitUntil([&] { return !scene->picture({}).isNull(); }, 60'000))
            return state.SkipWithError("The video showed no picture");
        const double firstPictureMs = double(sincePress.elapsed());
        if (!test::waitUntil([&] { return playback.currentSceneNum() == 2; }, 60'000))
            return state.SkipWithError("The video did not end");
        state.counters["video_first_picture_ratio"] =
            firstPictureMs / (double(video.size()) * 1000 / double(bytesPerSecond));
        state.counters["video_stall_max_ms"] = watch.longestMs;
    }
}
BENCHMARK(slowLine)->Iterations(1);

}  // namespace
}  // namespace kalvo::bench
