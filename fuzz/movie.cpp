// Reads any bytes as a movie, then steps through it, paints it and plays its sounds.

#include "movie/Movie.h"
#include <cstring>

#include "movie/HeaderUpgrade.h"
#include "movie/MovieCanvas.h"
#include "movie/SoundPlayer.h"
#include "movie/TextField.h"
#include "movie/format/MovieFile.h"
#include "support/FakeSoundOutput.h"
#include "support/ManualClock.h"
#include "support/Target.h"

using namespace kalvo;

namespace {

void touchChildren(Movie& movie) {
    for (const QString& name : movie.childNames().mid(0, 4)) {
        if (Clip* clip = movie.child(name)) {
            clip->setTint(Qt::red, 0.5);
            clip->gotoAndPlay(clip->totalFrames());
            movie.pressableClipAt(clip->bounds().center());
        } else if (TextField* field = movie.textField(name)) {
            field->setHtml(field->text() + "<b>答え</b>");
        }
    }
}

void play(Movie& movie, test::ManualClock& clock) {
    const QRect screen(0, 0, 120, 90);
    MovieCanvas canvas;
    for (const int frame : {1, movie.totalFrames() / 2, movie.totalFrames(), 2}) {
        movie.gotoAndPlay(frame);
        clock.advance(170);
        canvas.update(movie, QTransform::fromScale(0.2, 0.2), screen);
        touchChildren(movie);
    }
    canvas.update(movie, QTransform::fromScale(2, 2), screen.translated(300, 300));
}

}  // namespace

void fuzzing::feed(const QByteArray& bytes) {
    test::ManualClock clock;
    test::FakeSoundOutput speaker;

    if (const auto upgraded = upgradeHeader(bytes)) {
        if (const auto movie = Movie::fromBytes(*upgraded)) {
            play(**movie, clock);
            speaker.playingCount();
        }
    }
    if (const auto sound = SoundPlayer::fromBytes(bytes)) {
        (*sound)->play();
        clock.advance(300);
        speaker.playingCount();
    }
}

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

// Nearly every change to a compressed body just breaks its checksum, so most are unpacked first.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    const auto file = MovieFile::read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (file && file->compressed && size_t(file->bytes.size()) <= maxSize && seed % 16 != 0) {
        size = file->bytes.size();
        std::memcpy(data, file->bytes.constData(), size);
        data[0] = 'F';
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
