#include "player/playback/LessonPlayback.h"

#include "core/Debug.h"
#include "player/lesson/LessonTimes.h"

namespace kalvo {

LessonPlayback::LessonPlayback(Lesson lesson)
    : m_lesson(std::move(lesson)),
      m_narration(*m_lesson.mainSoundSwf),
      m_frames(m_lesson.plan, totalFrames()) {
    connect(&narration(), &Timeline::playingChanged, this, &LessonPlayback::playingChanged);

    for (int index = 0; index < sceneCount(); ++index) {
        const KeptScene& kept = sceneList()[size_t(index)];
        SceneObject* scene = sceneObj(index);
        m_timelineAnime.emplace_back(actionTimingsOf(kept.element, kept.begin, endOf(index)),
                                     scene->effectMovie(), scene);
        rest(index);
        connect(scene, &SceneObject::finished, this, [this] {
            if (!isOnLastScene())
                showSceneFunc(m_currentSceneNum + 1);
        });
    }
}

LessonPlayback::~LessonPlayback() {
    if (m_currentSceneNum >= 0)
        sceneOnShow().leave();
}

void LessonPlayback::showSceneFunc(int index) {
    if (m_currentSceneNum >= 0) {
        sceneOnShow().leave();
        rest(m_currentSceneNum);
    }
    m_currentSceneNum = std::clamp(index, 0, sceneCount() - 1);
    sceneOnShow().show();
    jumpTo(m_frames.sceneBeginFrame(m_currentSceneNum), !sceneOnShow().holdsNarration());
    effectsOnShow().seek(currentFrame());
    emit sceneShown();
    emit frameShown();
}

void LessonPlayback::seek(double percent) {
    if (sceneOnShow().holdsNarration())
        return;
    sceneOnShow().setPlaying(true);
    jumpTo(m_frames.frameAtPercent(m_currentSceneNum, percent), true);
    onEnterFrame();
}

void LessonPlayback::pause() {
    narration().removeFrameListener(this, &LessonPlayback::onEnterFrame);
    narration().stop();
    sceneOnShow().setPlaying(false);
}

void LessonPlayback::play() {
    if (sceneOnShow().holdsNarration())
        return sceneOnShow().setPlaying(true);
    if (currentFrame() >= totalFrames())
        return;
    sceneOnShow().setPlaying(true);
    narration().play();
    narration().addFrameListener(this, &LessonPlayback::onEnterFrame);
}

double LessonPlayback::endOf(int index) const {
    return sceneList()[size_t(index)].end.value_or(double(totalFrames()) / soundSwfFrameRate);
}

// A scene that is not on show stands as it ends, which is how the workbook pictures it.
void LessonPlayback::rest(int index) const {
    m_timelineAnime[size_t(index)].seek(frameAt(endOf(index)) - 1);
}

void LessonPlayback::jumpTo(int frame, bool playing) {
    // A jump raises the per-frame event at once, before the scene change is complete.
    narration().removeFrameListener(this, &LessonPlayback::onEnterFrame);
    if (!playing || frame >= totalFrames())
        return m_narration.jump(frame, false);
    m_narration.jump(frame, true);
    narration().addFrameListener(this, &LessonPlayback::onEnterFrame);
}

void LessonPlayback::onEnterFrame() {
    const int scene = m_frames.sceneFor(currentFrame(), m_currentSceneNum);
    if (scene != m_currentSceneNum && scene < sceneCount())
        return showSceneFunc(scene);

    if (scene == m_currentSceneNum)
        effectsOnShow().seek(currentFrame());
    if (scene == sceneCount() || currentFrame() >= totalFrames()) {
        doDebug("End of Frame");
        jumpTo(totalFrames(), false);
    }
    emit frameShown();
}

}  // namespace kalvo
