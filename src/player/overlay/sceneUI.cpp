#include "player/overlay/sceneUI.h"

#include "core/AppRoot.h"
#include "core/SharedData.h"
#include "core/ViewController.h"
#include "core/bars/ControlBars.h"
#include "player/lesson/MiniExplanations.h"
#include "player/lesson/OfferedActivities.h"
#include "player/lesson/ScoXmlManager.h"
#include "player/playback/LessonPlayback.h"

namespace kalvo {
namespace {

const QHash<QString, QString> barButtonViews = {
    {"houkiDBBtn", "Activity_HoukiSearch"},
    {"houkiSimulatorBtn", "Activity_Law"},
    {"simulatorBtn", "Activity_CalculateSim"},
    {"keywordDBBtn", "Activity_KeywordSearch"},
    {"quizBtn", "Activity_DDQuiz"},
    {"puzzleBtn", "Activity_Puzzle"},
    {"qtpSimulatorBtn", "Activity_QTP_SCO"},
    {"helpBtn", "Help"},
    {"workbookBtn", "Workbook"},
};

void openView(const QString& name) {
    if (name.startsWith("Activity_"))
        SharedData::setReturnPage("Present_return");
    ViewController().changeView(name);
}

xml::Node elementOnShow(const LessonPlayback& playback) {
    return playback.sceneList()[size_t(playback.currentSceneNum())].element;
}

}  // namespace

sceneUI::sceneUI(AppRoot& root) : m_root(root) {
    connect(&m_texts, &OverlayTexts::descriptionOpened, this, &sceneUI::stopBtn_toggle);
    connect(&m_texts, &OverlayTexts::descriptionClosed, this, &sceneUI::playBtn_toggle);
    connect(&m_texts, &OverlayTexts::changed, this, &sceneUI::showTimeBar);
    // Every view change hides the time bar, also one that leaves the player on show.
    connect(&root, &AppRoot::viewChanged, this, &sceneUI::showTimeBar);
    followBars();
}

void sceneUI::followBars() {
    ControlBars& bars = *m_root.bars;
    connect(&bars.playcontroller, &PlayController::playRequested, this, &sceneUI::playBtn_toggle);
    connect(&bars.playcontroller, &PlayController::pauseRequested, this, &sceneUI::stopBtn_toggle);
    connect(&bars.scenecontroller, &SceneController::next, this, &sceneUI::sceneCotroleNext);
    connect(&bars.scenecontroller, &SceneController::prev, this, &sceneUI::sceneCotrolePrev);
    connect(&bars.timecontroller, &TimeController::onThumbRelease, this, [this] {
        if (m_playback)
            m_playback->seek(m_root.bars->timecontroller.value());
    });
}

void sceneUI::follow(LessonPlayback& playback) {
    m_playback = &playback;
    connect(&playback, &LessonPlayback::sceneShown, this, &sceneUI::onSceneShown);
    connect(&playback, &LessonPlayback::frameShown, this, &sceneUI::onFrameShown);
    connect(&playback, &LessonPlayback::playingChanged, this, &sceneUI::changed);
    m_hiddenButtons = hiddenButtonsFor(SharedData::getClasscode(), m_hiddenButtons);
    m_texts.setKeywordList(
        listedAt(SharedData::getLevelofdifficulty(), keywordsOf(ScoXmlManager::kwstringNode())));
}

void sceneUI::resetViewFunc() {
    m_playback = nullptr;
    m_visible = true;
    m_keywordsOpen = m_narrationOpen = m_mascotVisible = false;
    m_coveredButtons.clear();
    m_sceneCounter.clear();
    m_minutes.clear();
    m_texts.setKeywordList({});
    m_texts.showSceneTextFunc({});
    m_root.bars->timecontroller.setCovered(false);
    setControlOpen(false);
    emit countersChanged();
}

void sceneUI::setVisible(bool visible) {
    m_visible = visible;
    showTimeBar();
    emit changed();
}

void sceneUI::setControlOpen(bool open) {
    m_sliderFlag = open;
    showTimeBar();
    emit changed();
}

void sceneUI::showTimeBar() {
    m_root.bars->timecontroller.setVisible(m_sliderFlag && m_visible && !m_texts.isDescribing() &&
                                           m_root.fPresentView->isVisible());
}

bool sceneUI::playStopFlag() const {
    return m_playback && m_playback->isPlaying();
}

void sceneUI::playStopBtn_toggle() {
    playStopFlag() ? stopBtn_toggle() : playBtn_toggle();
}

void sceneUI::playBtn_toggle() {
    if (m_playback)
        m_playback->play();
}

void sceneUI::stopBtn_toggle() {
    if (m_playback)
        m_playback->pause();
}

void sceneUI::stepScene(int offset) {
    if (m_playback)
        m_playback->showSceneFunc(m_playback->currentSceneNum() + offset);
    emit sceneStepped();
}

void sceneUI::sceneCotroleNext() {
    if (m_playback && !m_playback->isOnLastScene())
        m_playback->showSceneFunc(m_playback->currentSceneNum() + 1);
}

void sceneUI::sceneCotrolePrev() {
    if (m_playback)
        m_playback->showSceneFunc(m_playback->currentSceneNum() - 1);
}

void sceneUI::pressBarButton(const QString& name) {
    if (name == "exitBtn")
        return emit exitRequested();
    openView(barButtonViews.value(name));
    stopBtn_toggle();
}

void sceneUI::koutan_robo_mc_UP(QPointF pressedAt, QPointF releasedAt) {
    if (!m_playback || (releasedAt - pressedAt).manhattanLength() >= 1)
        return;
    if (!m_playback->isOnLastScene() || m_playback->sceneObj(m_playback->currentSceneNum())->holdsNarration())
        m_playback->pause();
    openView("Activity_MiniExplanation_scene");
}

void sceneUI::onSceneShown() {
    const xml::Node scene = elementOnShow(*m_playback);
    const bool isExtension = xml::attribute(scene, "type") == "extend";
    const bool isLast = m_playback->isOnLastScene();
    m_coveredButtons.clear();
    if (m_playback->currentSceneNum() == 0)
        m_coveredButtons << "backBtn";
    if (isExtension)
        m_coveredButtons << "playStopBtn"
                         << "reloadBtn";
    if (isLast)
        m_coveredButtons << "playStopBtn"
                         << "nextBtn";
    m_root.bars->timecontroller.setCovered(isExtension || isLast);

    m_texts.showSceneTextFunc(narrationOf(scene));
    showKoutanRoboFunc();
    setControlOpen(false);
}

void sceneUI::onFrameShown() {
    m_root.bars->timecontroller.setValue(m_playback->percent());
    const QString sceneCounter =
        QString("%1/%2").arg(m_playback->currentSceneNum() + 1).arg(m_playback->sceneCount());
    const QString minutes = QString("%1分/%2分")
                                .arg(minutesAt(m_playback->currentFrame()))
                                .arg(minutesAt(m_playback->totalFrames()));
    if (sceneCounter == m_sceneCounter && minutes == m_minutes)
        return;
    m_sceneCounter = sceneCounter;
    m_minutes = minutes;
    emit countersChanged();
}

// The last scene offers every mini explanation of the lesson, the others only their own.
void sceneUI::showKoutanRoboFunc() {
    QList<miniexpObj> items =
        miniExplanationsAt(SharedData::getLevelofdifficulty(), ScoXmlManager::miniexplanationItemNodes());
    const QString ident = xml::attribute(elementOnShow(*m_playback), "ident");
    if (!m_playback->isOnLastScene())
        items.removeIf([&](const miniexpObj& item) { return item.id != ident; });
    m_mascotVisible = !items.isEmpty();
    m_root.fActivityView->miniexpItemArray = items;
}

}  // namespace kalvo
