#pragma once

#include <optional>

#include "activities/timedquiz/Chime.h"
#include "activities/timedquiz/LampBoard.h"
#include "activities/timedquiz/QuestionSounds.h"
#include "activities/timedquiz/TimedQuestionFile.h"
#include "activities/timedquiz/TimedQuizResult.h"
#include "platform/Timer.h"
#include "stage/ScreenObject.h"

namespace kalvo {

// One round of the timed quiz, from its intro to its result: twelve questions of ten seconds each.
// Its screens are frames of one timeline.
class TimedQuizRound : public kalvo::ScreenObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the timed quiz")
    Q_PROPERTY(kalvo::Timeline* timeline READ timeline CONSTANT)
    Q_PROPERTY(kalvo::Timeline* mcCountDown READ mcCountDown CONSTANT)
    Q_PROPERTY(kalvo::Timeline* mcSound READ mcSound CONSTANT)
    Q_PROPERTY(kalvo::Timeline* mcClose READ mcClose CONSTANT)
    Q_PROPERTY(kalvo::LampBoard* light READ light CONSTANT)
    Q_PROPERTY(kalvo::TimedQuizResult* result READ result CONSTANT)
    // Whether the questions have been drawn.
    Q_PROPERTY(bool ready READ isReady NOTIFY changed)
    Q_PROPERTY(int currentNo MEMBER m_currentNo NOTIFY changed)
    Q_PROPERTY(QString question READ question NOTIFY changed)
    Q_PROPERTY(QString answerA READ answerA NOTIFY changed)
    Q_PROPERTY(QString answerB READ answerB NOTIFY changed)
    // The letter chosen for the question on show; empty until it is answered.
    Q_PROPERTY(QString sign MEMBER m_sign NOTIFY changed)
    // For each question, whether it was answered wrongly or not in time.
    Q_PROPERTY(QList<bool> missed MEMBER m_missed NOTIFY changed)
public:
    enum Frame {
        FetchFrame = 2,
        StartFrame = 67,
        CountDownFrame,
        QuestionFrame,
        ClosingFrame,
        ResultFrame = 73,
    };
    Q_ENUM(Frame)

    TimedQuizRound();

    Timeline* timeline() { return &m_timeline; }
    Timeline* mcCountDown() { return &m_mcCountDown; }
    Timeline* mcSound() { return &m_mcSound; }
    Timeline* mcClose() { return &m_mcClose; }
    LampBoard* light() { return &m_light; }
    TimedQuizResult* result() { return &m_result; }
    bool isReady() const { return m_file.has_value(); }
    QString question() const { return current().question; }
    QString answerA() const { return current().a1; }
    QString answerB() const { return current().a2; }

    Q_INVOKABLE void pressStart();
    // "A" or "B".
    Q_INVOKABLE void pressAnwer(const QString& sign);

signals:
    void againPressed();
    void exitPressed();

private:
    TimedQuestion current() const { return m_questionInf.value(m_currentNo - 1); }
    void fetchQuestions();
    void analyXml(TimedQuestionFile file);
    void startQuestions();
    void pastSecond(int count);
    void setQuestion(int number);
    void chkAnswer();
    void judge(bool right);
    void sayVerdict(bool right);
    void showResult();
    void halt();

    ArtworkTimeline m_timeline{ResultFrame, {{"start", StartFrame}}};
    ArtworkTimeline m_mcCountDown{37};
    ArtworkTimeline m_mcSound{22, {{"OK", 2}, {"NG", 19}}};
    ArtworkTimeline m_mcClose{60};
    LampBoard m_light;
    TimedQuizResult m_result;
    QuestionSounds m_sounds{this};
    Chime m_chime;
    Timer m_secTimer;

    std::optional<TimedQuestionFile> m_file;
    QList<TimedQuestion> m_questionInf;
    int m_currentNo = 0;
    QString m_sign;
    QList<bool> m_missed = QList<bool>(TimedQuestionFile::questionCount, false);
    int m_cntCorrect = 0;
};

}  // namespace kalvo
