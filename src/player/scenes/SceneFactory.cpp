#include "player/scenes/SceneFactory.h"

#include "core/SharedData.h"
#include "player/lesson/LessonFiles.h"
#include "player/lesson/ScoXmlManager.h"
#include "player/quiz/DDQuiz3.h"
#include "player/scenes/activityVideo.h"
#include "player/scenes/panel/scenePanel.h"
#include "player/scenes/sceneAnimation.h"
#include "player/scenes/sceneKeyword.h"

namespace kalvo {
namespace {

ScreenPtr<SceneObject> makeAnimation(xml::Node animation) {
    const xml::Node pathid = xml::child(xml::child(animation, "animinfo"), "pathid");
    const QString title = xml::text(xml::child(animation, "animationtitle")).trimmed();
    const QString skin = SharedData::contentAddress(
        "/sharedlibrary/anime_skin/" + xml::attribute(xml::child(pathid, "param"), "value") + ".swf");
    QString value = xml::attribute(pathid, "value");
    if (value.contains("keyword_panel.swf")) {
        const Keywords all = keywordsOf(ScoXmlManager::kwstringNode());
        return makeScreen<sceneKeyword>(skin, title, quizzedAt(SharedData::getLevelofdifficulty(), all));
    }
    if (value.contains("sharedlibrary"))
        value.prepend('/');
    const bool isBelowRoot = xml::attribute(pathid, "pathid") == "root";
    return makeScreen<sceneAnimation>(
        isBelowRoot ? SharedData::contentAddress(value) : lessonFolderAddress(value), skin, title);
}

ScreenPtr<SceneObject> makeExtension(xml::Node extend) {
    const QString value = xml::attribute(xml::child(xml::child(extend, "extendinfo"), "pathid"), "value");
    if (value == "sharedlibrary/swf/media_player/media_player.swf" ||
        value == "sharedlibrary/swf/media_player/media_player02.swf")
        return makeScreen<activityVideo>(lessonFileAddress("_high.flv"));
    if (value.contains("sharedlibrary/swf/video_anime/")) {
        return makeScreen<sceneAnimation>(
            SharedData::contentAddress("/sharedlibrary/swf/video_anime/movie.swf"),
            lessonFileAddress(value.contains("epilogue") ? "_epilogue.swf" : "_prologue.swf"), QString());
    }
    const Keywords dictionary = dictionaryOf(ScoXmlManager::learningactivityNode());
    return makeScreen<DDQuiz3>(quizzedAt(SharedData::getLevelofdifficulty(), dictionary));
}

}  // namespace

ScreenPtr<SceneObject> makeScene(xml::Node scene) {
    const QString type = xml::attribute(scene, "type");
    if (type == "panel")
        return makeScreen<scenePanel>(xml::child(scene, "panel"));
    if (type == "animation")
        return makeAnimation(xml::child(scene, "animation"));
    if (type == "extend")
        return makeExtension(xml::child(scene, "extend"));
    return nullptr;
}

}  // namespace kalvo
