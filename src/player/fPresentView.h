#pragma once

#include <QRectF>

#include "core/views/ViewInterfaces.h"
#include "platform/Xml.h"
#include "player/overlay/sceneUI.h"
#include "player/scenes/SceneObject.h"
#include "stage/ZoomDrag.h"

namespace kalvo {

class LessonLoader;

// The lesson player: it has a lesson loaded and played, and shows its scenes on a stage under the overlay.
class fPresentView : public kalvo::PresentView {
    Q_OBJECT
    QML_NAMED_ELEMENT(LessonPlayer)
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(kalvo::sceneUI* overlay READ overlayPointer CONSTANT)
    Q_PROPERTY(kalvo::ZoomDrag* zoom READ zoom CONSTANT)
    Q_PROPERTY(bool loading READ isLoading NOTIFY changed)
    Q_PROPERTY(kalvo::SceneObject* scene READ sceneOnShow NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QVariantList shapes READ shapes NOTIFY changed)
    // The largest 4:3 area in the middle of the window.
    Q_PROPERTY(QRectF stage READ stage NOTIFY resized)
    Q_PROPERTY(double popupScale READ popupScale NOTIFY resized)
public:
    explicit fPresentView(AppRoot* root);
    ~fPresentView() override;
    // The root's player.
    static fPresentView& instance();

    // The `scene` elements that the learner's level keeps; none while no lesson is loaded.
    xml::Nodes sceneList() const;
    int sceneCount() const;
    // Null for an index that has no scene.
    SceneObject* sceneObj(int index) const;
    // -1 until the first scene is on show.
    int currentSceneNum() const;
    bool isOnLastScene() const { return currentSceneNum() >= 0 && currentSceneNum() == sceneCount() - 1; }
    // Null while no lesson is loaded.
    LessonPlayback* playback() const { return m_playback.get(); }
    sceneUI& overlay() { return m_overlay; }

    // Takes the lesson down, sends its learning record and changes to that view.
    void endLesson(const QString& nextView);
    // Takes the lesson down, or stops loading it, without a record.
    void dropLesson();

    void ScoXmlInit() override;
    void showSceneFunc2() override;
    void addGestureEvent() override { m_zoom.addGestureEvent(); }
    void removeGestureEvent() override { m_zoom.removeGestureEvent(); }
    void removeDragEvent() override { m_zoom.removeDragEvent(); }
    void hideSceneUI() override { m_overlay.setVisible(false); }
    bool isShowingKeywordQuiz() const override;
    bool sliderFlag() const override { return m_overlay.sliderFlag(); }
    void pauseLesson() override;
    void resumeLesson() override;

signals:
    void resized();
    // Now is the time to build what the first scene will need.
    void waitBegan();

private:
    sceneUI* overlayPointer() { return &m_overlay; }
    ZoomDrag* zoom() { return &m_zoom; }
    bool isLoading() const;
    SceneObject* sceneOnShow() const { return sceneObj(currentSceneNum()); }
    QString title() const { return sceneOnShow() ? sceneOnShow()->title() : QString(); }
    QVariantList shapes() const;
    QRectF stage() const;
    double popupScale() const;
    QRectF dragArea(double scale) const;

    void setScreenSize();
    void startPlayback();
    void onSceneShown();

    AppRoot& m_root;
    sceneUI m_overlay;
    ZoomDrag m_zoom;
    std::unique_ptr<LessonLoader> m_loader;
    std::unique_ptr<LessonPlayback> m_playback;
    // The stage's height when the lesson was opened.
    double m_referenceHeight = 0;
    bool m_startsPaused = false;
};

}  // namespace kalvo
