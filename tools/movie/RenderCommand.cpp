#include <QFile>

#include "OpenFile.h"
#include "ToolCommands.h"
#include "movie/Movie.h"
#include "movie/Ticker.h"
#include "platform/SoundOutput.h"

namespace kalvo {
namespace {

class NoSound : SoundOutput {
    std::unique_ptr<SoundChannel> play(SoundSource&) override { return nullptr; }

    Replacement m_replacement{*this};
};

// Frame by frame, so that the clips inside have moved on as they would have by then. Many movies
// are a single frame with a long clip in it, so past its end the movie loops as it does on screen.
void playOn(Movie& movie, int frames) {
    movie.stop();
    while (frames-- > 0) {
        Ticker::instance().tick();
        movie.gotoAndStop(movie.currentFrame() % movie.totalFrames() + 1);
    }
}

}  // namespace

Status renderCommand(const QString& path, const QCommandLineParser& options) {
    const NoSound noSound;
    auto opened = openFile(path, &Movie::fromBytes);
    if (!opened)
        return opened.error();
    Movie& movie = **opened;

    const qreal scale = options.value("scale").toDouble();
    if (!(scale > 0))
        return Error{"the scale must be a number above 0"};
    const QString wanted = options.value("frame");
    const int frame = movie.labels().value(wanted, wanted.toInt());
    if (frame < 1 || frame > 0xffff)
        return Error{QString("%1 has no frame \"%2\"").arg(path, wanted)};

    playOn(movie, frame - 1);
    if (!movie.toImage(scale, movie.backgroundColor()).save(options.value("output"), "png"))
        return Error{"cannot write " + options.value("output")};
    return Done{};
}

Status framesCommand(const QString& path, const QCommandLineParser& options) {
    const NoSound noSound;
    auto opened = openFile(path, &Movie::fromBytes);
    if (!opened)
        return opened.error();
    Movie& movie = **opened;

    QFile output(options.value("output"));
    for (int frame = 1; frame <= movie.totalFrames(); ++frame) {
        if (!movie.toImage(1, movie.backgroundColor()).save(&output, "ppm"))
            return Error{"cannot write " + output.fileName()};
        playOn(movie, 1);
    }
    return Done{};
}

}  // namespace kalvo
