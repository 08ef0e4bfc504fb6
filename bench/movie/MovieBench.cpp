#include <malloc.h>
#include <zlib.h>

#include <QQuickWindow>
#include <QRandomGenerator>
#include <QtEndian>

#include "bench/support/Measure.h"
#include "movie/HeaderUpgrade.h"
#include "stage/MovieView.h"
#include "support/FakeSoundOutput.h"
#include "support/Ffmpeg.h"
#include "support/Headless.h"
#include "support/ManualClock.h"
#include "writer/MovieBuilder.h"

namespace kalvo::bench {
namespace {

// As the loader does it.
std::unique_ptr<Movie> open(const QByteArray& bytes) {
    return std::move(*Movie::fromBytes(*upgradeHeader(bytes)));
}

// A filled and stroked blob of curves, about `size` pixels across, without its line end.
QString blob(QRandomGenerator& random, int curves, double size) {
    const QPointF centre(20 + random.bounded(560), 20 + random.bounded(410));
    const auto point = [&](int step) {
        const QPointF at =
            centre + QLineF::fromPolar(size * (0.3 + random.bounded(0.3)), 180.0 * step / curves).p2();
        return QString(" %1 %2").arg(at.x()).arg(at.y());
    };
    QString path = "M" + point(0);
    for (int curve = 0; curve < curves; ++curve)
        path += " Q" + point(2 * curve + 1) + point(2 * curve + 2);
    return QString("path \"%1 Z\" fill=%2 stroke=black width=1.5")
        .arg(path, QColor(random.generate()).name());
}

void movieOpen(benchmark::State& state) {
    QRandomGenerator random(1);
    QString source;
    for (int shape = 0; shape < 6000; ++shape)
        source += blob(random, 50, 200) + QString(" from=%1 until=%1\n").arg(1 + shape / 300);
    const QByteArray file = *buildMovieFromText(source);

    for (auto _ : state) {
        std::vector<double> inflating;
        std::vector<double> opening;
        for (int round = 0; round < 21; ++round) {
            inflating.push_back(millisecondsOf([&] {
                uLongf size = qFromLittleEndian<quint32>(file.constData() + 4);
                const auto body = std::make_unique_for_overwrite<Bytef[]>(size);
                uncompress(body.get(), &size, reinterpret_cast<const Bytef*>(file.constData() + 8),
                           file.size() - 8);
            }));
            std::unique_ptr<Movie> movie;
            opening.push_back(millisecondsOf([&] { movie = open(file); }));
        }
        state.counters["movie_open_ratio"] = percentile(opening, 50) / percentile(inflating, 50);
        state.counters["movie_open_file_mb"] = file.size() / 1e6;
    }
}
BENCHMARK(movieOpen)->Iterations(1);

// From the tick to the finished frame of a window.
void framePaint(benchmark::State& state) {
    QRandomGenerator random(1);
    QString source = "rect 0 0 600 450 fill=\"linear 90 white #d0e0f0\"\n";
    for (int shape = 1; shape < 500; ++shape) {
        source += blob(random, 6, 40);
        if (shape % 25 == 1)
            source += QString(" name=s%1; move s%1 1 120 x=%2 y=%3")
                          .arg(shape)
                          .arg(random.bounded(-200, 200))
                          .arg(random.bounded(-150, 150));
        source += '\n';
    }

    test::ManualClock clock;
    const auto movie = open(*buildMovieFromText(source));
    QQuickWindow window;
    window.resize(1024, 768);
    MovieView view(window.contentItem());
    view.setZoom(768.0 / 450);
    int frames = 0;
    QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { ++frames; });
    const auto drawFrame = [&] {
        QEvent request(QEvent::UpdateRequest);
        const int before = frames;
        QCoreApplication::sendEvent(&window, &request);
        if (frames == before)
            state.SkipWithError("the window drew no frame");
    };
    window.show();
    if (!test::waitUntil([&] { return frames > 0; }))
        return state.SkipWithError("the window did not open");

    for (auto _ : state) {
        state.counters["frame_paint_first_ms"] = millisecondsOf([&] {
            view.setMovie(movie.get());
            drawFrame();
        });
        std::vector<double> samples;
        for (int tick = 1; tick <= 600; ++tick) {
            samples.push_back(millisecondsOf([&] {
                clock.advance(tick * 1000 / 12 - clock.elapsedMs());
                drawFrame();
            }));
        }
        state.counters["frame_paint_p99_ms"] = percentile(samples, 99);
        state.counters["frame_paint_p50_ms"] = percentile(samples, 50);
    }
}
BENCHMARK(framePaint)->Iterations(1);

double bytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd);
}

void narration(benchmark::State& state) {
    const QByteArray file = test::narrationOf("anoisesrc=d=1200:r=22050:c=pink:seed=1");
    test::ManualClock clock;
    test::FakeSoundOutput speaker;

    for (auto _ : state) {
        const double before = bytesInUse();
        // Of a copy, so that the file's own bytes count.
        const auto movie = open(QByteArray(file.constData(), file.size()));
        QRandomGenerator random(1);
        double slowest = 0;
        for (int jump = 0; jump < 200; ++jump) {
            const int frame =
                jump < 2 ? movie->totalFrames() - 10 - jump * 10 : random.bounded(1, movie->totalFrames());
            // Until the first tenth of a second has been decoded.
            slowest = std::max(slowest, millisecondsOf([&] {
                                   movie->gotoAndPlay(frame);
                                   clock.advance(100);
                                   speaker.playingCount();
                               }));
        }
        movie->gotoAndPlay(1);
        clock.advance(1199'000);
        state.counters["sound_seek_ms"] = slowest;
        state.counters["narration_memory_ratio"] = (bytesInUse() - before) / file.size();
    }
}
BENCHMARK(narration)->Iterations(1);

}  // namespace
}  // namespace kalvo::bench
