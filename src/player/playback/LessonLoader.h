#pragma once

#include "core/AVM1Loader.h"
#include "platform/Timer.h"
#include "player/lesson/ScoXmlManager.h"
#include "player/playback/Lesson.h"

namespace kalvo {

// Loads the current lesson: its file, then all its scenes, then its narration. Each of the three
// has a limited number of ticks to arrive, so a load always ends in loaded() or failed().
class LessonLoader : public QObject {
    Q_OBJECT
public:
    LessonLoader();

    void start();
    // What still arrives counts for nothing.
    void cancel();
    bool isLoading() const { return m_wait.isRunning(); }
    Lesson take() { return std::exchange(m_lesson, {}); }

signals:
    // The scenes are on their way, and for one tick at least nothing else happens.
    void waitBegan();
    void loaded();
    void failed();

private:
    // What is being waited for.
    enum class Step { File, Scenes, Tick, Narration };

    void onScoXmlLoaded();
    void loadMainSoundSwf();
    void finish();
    int sceneCompNum() const;
    // Gives up with that debug line unless one of the ticks ends the wait.
    void wait(const QString& timeOutLine, std::function<bool()> endsWait = {});
    void giveUp(const QString& debugLine);

    ScoXmlManager m_scoXmlM;
    AVM1Loader m_soundLoader;
    Timer m_wait;
    Step m_step = Step::File;
    Lesson m_lesson;
};

}  // namespace kalvo
