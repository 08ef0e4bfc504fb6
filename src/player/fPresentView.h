#pragma once

#include "core/views/ViewInterfaces.h"
#include "platform/Xml.h"
#include "player/overlay/sceneUI.h"

namespace kalvo {

class SceneObject;

// The lesson player. It plays nothing yet.
class fPresentView : public PresentView {
public:
    explicit fPresentView(QObject* parent) : PresentView("Core/views/EmptyPageSkin.qml", parent) {}
    // The root's player.
    static fPresentView& instance();

    // The `scene` elements that the learner's level keeps; none while no lesson is loaded.
    xml::Nodes sceneList() const { return {}; }
    int sceneCount() const { return int(sceneList().size()); }
    // Null for an index that has no scene.
    SceneObject* sceneObj(int) const { return nullptr; }
    // -1 until the first scene is on show.
    int currentSceneNum() const { return -1; }
    bool isOnLastScene() const { return currentSceneNum() >= 0 && currentSceneNum() == sceneCount() - 1; }
    sceneUI& overlay() { return m_overlay; }

    // Takes the lesson down, sends its learning record and changes to that view.
    void endLesson(const QString& nextView);

    void ScoXmlInit() override {}
    void showSceneFunc2() override {}
    void addGestureEvent() override {}
    void hideSceneUI() override {}
    bool isShowingKeywordQuiz() const override { return false; }
    bool sliderFlag() const override { return false; }
    void pauseLesson() override {}
    void resumeLesson() override {}

private:
    sceneUI m_overlay;
};

}  // namespace kalvo
