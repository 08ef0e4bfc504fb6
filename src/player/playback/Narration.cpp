#include "player/playback/Narration.h"

#include "player/lesson/LessonTimes.h"

namespace kalvo {

Narration::Narration(Movie& movie) {
    movie.gotoAndStop(1);
    Clip* streaming = movie.streamingClip();
    m_clip = streaming ? streaming : &movie;
    m_clip->gotoAndStop(1);
    movie.setFrozen(false);
}

void Narration::jump(int frame, bool playing) {
    // A scene that begins where the narration already is must not make the sound stumble.
    const int passed = std::clamp(frame, 1, totalFrames()) - 1;
    const int clipFrame =
        frame == currentFrame()
            ? m_clip->currentFrame()
            : 1 + (passed * m_clip->frameRate() + soundSwfFrameRate - 1) / soundSwfFrameRate;
    playing ? m_clip->gotoAndPlay(clipFrame) : m_clip->gotoAndStop(clipFrame);
}

int Narration::lessonFrame(int clipFrame) const {
    return 1 + (clipFrame - 1) * soundSwfFrameRate / m_clip->frameRate();
}

}  // namespace kalvo
