#include "activities/keywordcheck/activitykeywordQuiz.h"

#include "core/AppRoot.h"
#include "core/SharedData.h"
#include "core/ViewController.h"
#include "platform/Random.h"
#include "player/fPresentView.h"
#include "player/lesson/ScoXmlManager.h"

namespace kalvo {

activitykeywordQuiz::activitykeywordQuiz() : Activity("Activities/keywordcheck/KeywordCheckSkin.qml") {
    connect(&m_imageLoader, &AVM1Loader::completed, this, [this] {
        m_image = m_imageLoader.takeContent();
        emit changed();
    });
}

void activitykeywordQuiz::creationComplete() {
    m_keywords = quizzedAt(SharedData::getLevelofdifficulty(), keywordsOf(ScoXmlManager::kwstringNode()));
    initView();
}

void activitykeywordQuiz::initView() {
    root().setSceneTitle({});
    sceneUI& overlay = fPresentView::instance().overlay();
    if (overlay.playStopFlag())
        overlay.playStopBtn_toggle();
    m_check = KeywordCheck::of(m_keywords, Random::instance());
    back();
}

void activitykeywordQuiz::close() {
    fPresentView::instance().endLesson("SWVB");
}

QVariantList activitykeywordQuiz::questions() const {
    QVariantList rows;
    for (const Keyword& entry : m_check.questions) {
        rows << QVariantMap{{"text", entry.descriptionText()},
                            {"keyword", entry.keyword},
                            {"hasImage", entry.graphic != "0"}};
    }
    return rows;
}

QStringList activitykeywordQuiz::choiceLabels() const {
    QStringList labels{"選択してください"};
    for (int number = 1; number <= m_check.questions.size(); ++number)
        labels << QString::number(number);
    return labels;
}

void activitykeywordQuiz::choose(int question, int number) {
    m_check.choices[question] = number;
    emit changed();
}

void activitykeywordQuiz::enlarge(int question) {
    closeWindows();
    m_enlarged = question;
    emit changed();
}

void activitykeywordQuiz::openImage(int question) {
    const QString graphic = m_check.questions[question].graphic;
    if (!graphic.isEmpty())
        m_imageLoader.load(SharedData::contentAddress(SharedData::getScodir() + graphic));
}

void activitykeywordQuiz::closeWindows() {
    // A picture still on its way would open over whatever comes next.
    m_imageLoader.cancel();
    m_image.reset();
    m_enlarged = -1;
    emit changed();
}

void activitykeywordQuiz::anscheck_btn_clickHandler() {
    m_showsResult = true;
    closeWindows();
}

void activitykeywordQuiz::back() {
    m_showsResult = false;
    closeWindows();
}

void activitykeywordQuiz::goOn() {
    SharedData::setReturnPage("Present_return");
    ViewController().changeView("Activity_DDQuiz");
}

}  // namespace kalvo
