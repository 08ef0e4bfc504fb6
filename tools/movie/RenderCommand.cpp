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
void playTo(Movie& movie, int frame) {
    movie.stop();
    for (int played = 1; played < frame; ++played) {
        Ticker::instance().tick();
        movie.gotoAndStop(played % movie.totalFrames() + 1);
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

    playTo(movie, frame);
    if (!movie.toImage(scale, movie.backgroundColor()).save(options.value("output"), "png"))
        return Error{"cannot write " + options.value("output")};
    return Done{};
}

}  // namespace kalvo
