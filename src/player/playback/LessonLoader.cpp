#include "player/playback/LessonLoader.h"

#include "core/Debug.h"
#include "core/SharedData.h"
#include "player/lesson/LessonFiles.h"
#include "player/scenes/SceneFactory.h"

namespace kalvo {
namespace {

QString listOf(const std::vector<SkipRange>& skips, int SkipRange::*edge) {
    QStringList frames;
    for (const SkipRange& skip : skips)
        frames.append(QString::number(skip.*edge));
    return frames.join(',');
}

}  // namespace

LessonLoader::LessonLoader() {
    connect(&m_scoXmlM, &ScoXmlManager::loaded, this, &LessonLoader::onScoXmlLoaded);
    connect(&m_scoXmlM, &ScoXmlManager::failed, this, [this] { giveUp("No lesson file, Back to SWVB"); });
    connect(&m_soundLoader, &AVM1Loader::completed, this, [this] {
        m_lesson.mainSoundSwf = m_soundLoader.takeContent();
        m_lesson.mainSoundSwf->setFrozen(true);  // silent until the lesson starts
        if (m_step == Step::Narration)
            finish();
    });
}

void LessonLoader::start() {
    cancel();
    doDebug("fPresentView ScoXmlInit xmlFullPath", lessonFileAddress());
    wait("No answer for the lesson file, Back to SWVB");
    m_scoXmlM.loadXML(lessonFileAddress());
}

void LessonLoader::cancel() {
    m_scoXmlM.cancel();
    m_soundLoader.cancel();
    m_wait.stop();
    m_step = Step::File;
    m_lesson = {};
}

void LessonLoader::onScoXmlLoaded() {
    m_lesson.document = ScoXmlManager::document();
    m_lesson.plan = LessonPlan::at(SharedData::getLevelofdifficulty(), ScoXmlManager::sceneNode());
    doDebug("skipStart:", listOf(m_lesson.plan.skips, &SkipRange::skipStart));
    doDebug("skipEnd:", listOf(m_lesson.plan.skips, &SkipRange::skipEnd));
    if (m_lesson.plan.sceneList.empty())
        return giveUp("No scene at this level, Back to SWVB");

    for (const KeptScene& kept : m_lesson.plan.sceneList) {
        if (const auto& scene = m_lesson.sceneObj.emplace_back(makeScene(kept.element)))
            connect(scene.get(), &SceneObject::changed, this, &LessonLoader::loadMainSoundSwf);
    }
    m_step = Step::Scenes;
    wait("Scenes are missing, Back to SWVB", [this] {
        doDebug("sceneCompNum", sceneCompNum());
        if (m_step != Step::Tick)
            return false;
        m_step = Step::Narration;
        wait("loadMainSoundSwf timer TimerEvent.TIMER_COMPLETE Back to SWVB");
        if (m_lesson.mainSoundSwf)
            finish();
        return true;
    });
    loadMainSoundSwf();
    emit waitBegan();
}

// As soon as the scenes have left the line free, so that the rest of the tick is not lost.
void LessonLoader::loadMainSoundSwf() {
    if (m_step != Step::Scenes || sceneCompNum() < int(m_lesson.sceneObj.size()))
        return;
    m_step = Step::Tick;
    m_soundLoader.load(lessonFileAddress(".swf"));
}

void LessonLoader::finish() {
    m_wait.stop();
    emit loaded();
}

int LessonLoader::sceneCompNum() const {
    return int(std::ranges::count_if(m_lesson.sceneObj,
                                     [](const auto& scene) { return scene && scene->isReady(); }));
}

void LessonLoader::wait(const QString& timeOutLine, std::function<bool()> endsWait) {
    m_wait.startRepeating(SharedData::getLoadRetryInterval(), [this, timeOutLine, endsWait](int tick) {
        if (!(endsWait && endsWait()) && tick >= SharedData::getLoadRetryNum())
            giveUp(timeOutLine);
    });
}

void LessonLoader::giveUp(const QString& debugLine) {
    doDebug(debugLine);
    cancel();
    emit failed();
}

}  // namespace kalvo
