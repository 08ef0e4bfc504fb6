#pragma once

#include "player/effects/SceneEffects.h"
#include "player/playback/Lesson.h"
#include "player/playback/Narration.h"

namespace kalvo {

// Plays a loaded lesson. The narration's frame is its clock: it picks the scene, jumps over the
// hidden ones and sets the effects.
class LessonPlayback : public QObject {
    Q_OBJECT
public:
    // Nothing is on show until showSceneFunc().
    explicit LessonPlayback(Lesson lesson);
    ~LessonPlayback() override;

    const std::vector<KeptScene>& sceneList() const { return m_lesson.plan.sceneList; }
    int sceneCount() const { return int(sceneList().size()); }
    SceneObject* sceneObj(int index) const { return m_lesson.sceneObj.at(size_t(index)).get(); }
    int currentSceneNum() const { return m_currentSceneNum; }
    bool isOnLastScene() const { return m_currentSceneNum == sceneCount() - 1; }
    const SceneEffects& effectsOnShow() const { return m_timelineAnime.at(size_t(m_currentSceneNum)); }

    int currentFrame() const { return m_narration.currentFrame(); }
    int totalFrames() const { return m_narration.totalFrames(); }
    // The position inside the scene on show.
    int percent() const { return m_frames.percentAt(m_currentSceneNum, currentFrame()); }
    bool isPlaying() const { return narration().isPlaying(); }

    // Plays that scene from its start. An index out of range means the nearest scene.
    void showSceneFunc(int index);
    // Plays on from that position inside the scene on show.
    void seek(double percent);
    void pause();
    // Does nothing once the narration is over.
    void play();

signals:
    void sceneShown();
    void frameShown();
    void playingChanged();

private:
    Timeline& narration() const { return m_narration.timeline(); }
    SceneObject& sceneOnShow() const { return *sceneObj(m_currentSceneNum); }
    double endOf(int index) const;
    void rest(int index) const;
    void jumpTo(int frame, bool playing);
    void onEnterFrame();

    Lesson m_lesson;
    Narration m_narration;
    SceneFrames m_frames;
    std::vector<SceneEffects> m_timelineAnime;
    int m_currentSceneNum = -1;
};

}  // namespace kalvo
