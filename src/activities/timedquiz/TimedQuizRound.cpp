#include "activities/timedquiz/TimedQuizRound.h"

#include "core/Debug.h"
#include "core/SharedData.h"
#include "platform/Http.h"
#include "platform/Random.h"

namespace kalvo {
namespace {

constexpr int tickMs = 2000;
constexpr int ticksPerQuestion = 5;
constexpr int lastCheckTick = LampBoard::secondLampCount;

QString dataAddress(const QString& path) {
    return SharedData::settings().tsQuizDataBase + "learningactivity/ts_quiz/" + path;
}

}  // namespace

TimedQuizRound::TimedQuizRound() : ScreenObject("Activities/timedquiz/TimedQuizRoundSkin.qml") {
    m_timeline.setAction(FetchFrame, [this] { fetchQuestions(); });
    m_timeline.stopAt(StartFrame);
    m_timeline.setAction(CountDownFrame, [this] { m_mcCountDown.play(); });
    m_timeline.setAction(QuestionFrame, [this] { startQuestions(); });
    m_timeline.setAction(ClosingFrame, [this] { m_mcClose.play(); });
    m_timeline.setAction(ResultFrame, [this] { showResult(); });

    m_mcCountDown.setAction(m_mcCountDown.totalFrames(), [this] {
        m_mcCountDown.stop();
        m_timeline.gotoAndStop(QuestionFrame);
    });
    m_mcClose.setAction(m_mcClose.totalFrames(), [this] {
        m_mcClose.stop();
        m_timeline.gotoAndPlay(ClosingFrame + 1);
    });
    for (const int segmentEnd : {18, 22})
        m_mcSound.setAction(segmentEnd, [this] { m_mcSound.gotoAndStop(1); });

    connect(this, &ScreenObject::retired, this, &TimedQuizRound::halt);
    m_timeline.gotoAndPlay(FetchFrame);
}

void TimedQuizRound::fetchQuestions() {
    Http::instance().get(dataAddress("xml/question.xml"), this, [this](const Result<QByteArray>& bytes) {
        auto file = bytes ? TimedQuestionFile::read(*bytes) : bytes.error();
        if (!file)
            return doDebug("The timed quiz has no questions:", file.error().message);
        analyXml(std::move(*file));
    });
}

void TimedQuizRound::analyXml(TimedQuestionFile file) {
    m_questionInf = file.draw(Random::instance());
    m_file = std::move(file);
    for (int index = 0; index < m_questionInf.size(); ++index)
        m_sounds.fetch(index + 1, dataAddress("sound/" + m_questionInf[index].sound));
    emit changed();
}

void TimedQuizRound::pressStart() {
    if (!isReady() || m_timeline.currentFrame() != StartFrame)
        return;
    m_light.stopLightProgram();
    m_light.turnOff();
    m_timeline.gotoAndStop(CountDownFrame);
}

void TimedQuizRound::startQuestions() {
    pastSecond(0);
    m_secTimer.startRepeating(
        tickMs, [this](int count) { pastSecond(count); }, lastCheckTick + 1);
}

void TimedQuizRound::pastSecond(int count) {
    if (count > lastCheckTick)
        return m_timeline.gotoAndStop(ClosingFrame);
    if (count == lastCheckTick)
        return chkAnswer();
    m_light.secondLamp(count + 1)->play();
    if (count % ticksPerQuestion == 0)
        setQuestion(count / ticksPerQuestion + 1);
}

void TimedQuizRound::setQuestion(int number) {
    if (number > 1 && m_sign.isEmpty())
        judge(false);
    m_currentNo = number;
    m_sign.clear();
    m_sounds.play(number);
    emit changed();
}

// The last question only hears that its time is up: it can still be answered until the closing.
void TimedQuizRound::chkAnswer() {
    if (m_sign.isEmpty())
        sayVerdict(false);
}

void TimedQuizRound::pressAnwer(const QString& sign) {
    if (!m_sign.isEmpty() || m_timeline.currentFrame() != QuestionFrame)
        return;
    m_sign = sign;
    judge(sign == current().answer);
}

void TimedQuizRound::judge(bool right) {
    m_missed[m_currentNo - 1] = !right;
    if (right) {
        m_light.correctLight(m_currentNo);
        ++m_cntCorrect;
    }
    sayVerdict(right);
    emit changed();
}

void TimedQuizRound::sayVerdict(bool right) {
    m_mcSound.gotoAndPlay(right ? "OK" : "NG");
    m_chime.play(right);
}

void TimedQuizRound::showResult() {
    m_timeline.stop();
    m_result.show(m_cntCorrect, m_file->getComment(m_cntCorrect), m_file->getLevel(m_cntCorrect));
}

// A retired round lingers until the next turn of the event loop, and must not be heard meanwhile.
void TimedQuizRound::halt() {
    m_secTimer.stop();
    m_mcCountDown.stop();
    m_sounds.stopAll();
    m_chime.stop();
}

}  // namespace kalvo
