#include "activities/scoredtest/activityQti.h"

#include "activities/scoredtest/QuestionDraw.h"
#include "core/AppRoot.h"
#include "core/Debug.h"
#include "core/SharedData.h"
#include "core/ViewController.h"
#include "core/views/ViewInterfaces.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace kalvo {

activityQti::activityQti() : Activity("Activities/scoredtest/ScoredTestSkin.qml") {
    const Settings& settings = SharedData::settings();
    m_files = {.contentBase = settings.qtiSwfMode ? root().fMenuView->siteUrl() : SharedData::getStorage(),
               .localMenuMode = settings.qtiSwfMode,
               .loadMode = settings.qtiSwfLoadMode,
               .checkMode = settings.qtiKakuninMode};
}

void activityQti::creationComplete() {
    setData(m_files.testList(SharedData::getRequestname()), m_files.database(SharedData::getFilelistname()));
}

void activityQti::close() {
    ViewController().changeView(ViewController::homeViewName());
}

void activityQti::setData(const QString& listAddress, const QString& databaseAddress) {
    SharedData::setQtiLoadingRootStageWidth(0);
    Http::instance().get(listAddress, this, [this, databaseAddress](Result<QByteArray> bytes) {
        const auto list = bytes ? QtiTestList::read(*bytes) : bytes.error();
        if (!list)
            return doDebug("qti test list:", list.error().message);
        m_list = *list;
        emit changed();
        Http::instance().get(databaseAddress, this, std::bind_front(&activityQti::takeDatabase, this));
    });
}

void activityQti::takeDatabase(const Result<QByteArray>& bytes) {
    Random& random = Random::instance();
    const auto questions = bytes ? drawQuestions(m_list, *bytes, m_files.checkMode, random) : bytes.error();
    if (!questions)
        return doDebug("qti database:", questions.error().message);
    m_questions = *questions;
    while (m_randomNumArray.size() < m_questions.size())
        m_randomNumArray << 10 + random.below(90);

    if (const QString address = m_files.header(m_questions.first()); !address.isEmpty())
        m_header.load(address);
    loadNextQuestion();
}

void activityQti::loadNextQuestion() {
    if (m_queSwfObj.size() == m_questions.size()) {
        SharedData::setQtiLoadingRootStageWidth(int(SharedData::getStageWidth()));
        return show(startPosition());
    }
    const QString address = m_files.question(m_questions[m_queSwfObj.size()]);
    m_queSwfObj.emplaceBack(new MovieSlot(this))->load(address, [this] { loadNextQuestion(); });
}

// The course menu can have an entry for each question of a test in fixed order.
int activityQti::startPosition() const {
    if (!m_files.localMenuMode || m_list.queRandomMode)
        return 0;
    QString id = SharedData::getQtiScoNum();
    if (const qsizetype at = id.indexOf("sco_"); at >= 0)
        id.remove(at, 4);
    int position = questionCount() - 1;
    while (position > 0 && m_questions[position].id != id)
        --position;
    return position;
}

void activityQti::show(int position) {
    m_currentQueNum = position;
    m_learningTimer = Clock::instance().elapsedMs();
    emit changed();
    emit questionShown();
}

void activityQti::addTimeShown() {
    m_questions[m_currentQueNum].learningDurration += Clock::instance().elapsedMs() - m_learningTimer;
}

void activityQti::choose(int option) {
    if (!isAnswering())
        return;
    m_questions[m_currentQueNum].ans_numSelect = option;
    emit changed();
}

void activityQti::move(int step) {
    const int position = m_currentQueNum + step;
    if (!isAnswering() || position < 0 || position >= questionCount())
        return;
    addTimeShown();
    show(position);
}

void activityQti::check() {
    if (!isAnswering())
        return;
    addTimeShown();
    m_result = TestResult::of(m_questions);
    SharedData::setLessonStatus(m_result->lessonStatus());
    SharedData::setLearningTotal(m_result->learningTotalMs);
    root().scormTestLogWrite(m_result->QtiResultValues);
    emit markedChanged();
    emit changed();
}

void activityQti::review(int row) {
    if (!isMarked() || row < 0 || row >= questionCount())
        return;
    show(row);
    if (const QString address = m_files.description(current()); address.isEmpty())
        m_description.clear();
    else
        m_description.load(MovieSlot::uncached(address));
}

QString activityQti::totalQueText() const {
    if (m_result)
        return m_result->scoreText();
    const qint64 total = m_list.qtiTestTotalQueNum();
    return total > 0 ? QString("[ %1 問中 ]").arg(total) : QString();
}

QString activityQti::quenumText() const {
    if (!isReady())
        return {};
    if (!m_files.localMenuMode)
        return current().id + QString::number(m_randomNumArray[m_currentQueNum]);
    // In fixed order the label is never written, and keeps its empty starting text.
    if (!m_list.queRandomMode)
        return {};
    const QString numbers = current().id.section('_', 2, 2);
    return QString("第%1問　設問%2").arg(numbers.left(2).toInt()).arg(numbers.mid(3, 2).toInt());
}

QVariantList activityQti::reviewRows() const {
    QVariantList rows;
    if (!isMarked())
        return rows;
    for (const qtiObj& question : m_questions) {
        rows << QVariantMap{
            {"label", QString("問 %1 解答 : %2").arg(question.ans_idNum).arg(question.ans_numSelect)},
            {"message", QString("正解 : %1").arg(question.ans_numResult)},
            {"correct", question.isCorrect()}};
    }
    return rows;
}

bool activityQti::scaleMode() const {
    return SharedData::settings().qtiSwfScaleMode;
}

int activityQti::readyStageWidth() const {
    return SharedData::getQtiLoadingRootStageWidth();
}

}  // namespace kalvo
