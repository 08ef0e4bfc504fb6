#pragma once

#include <QVariantList>
#include <optional>

#include "activities/host/Activity.h"
#include "activities/host/MovieSlot.h"
#include "activities/scoredtest/QtiFiles.h"
#include "activities/scoredtest/QtiTestList.h"
#include "activities/scoredtest/TestResult.h"

namespace kalvo {

// The scored test: it loads and asks its questions, times them, marks them once, sends the learning
// record, and then lets the learner review each question with its description.
class activityQti : public kalvo::Activity {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScoredTest)
    QML_UNCREATABLE("Made by the activity host")
    Q_PROPERTY(QString titleText READ titleText NOTIFY changed)
    Q_PROPERTY(QString queidText READ queidText NOTIFY changed)
    Q_PROPERTY(QString totalQueText READ totalQueText NOTIFY changed)
    Q_PROPERTY(QString quenumText READ quenumText NOTIFY changed)
    // The position on show, from 0; -1 while the test loads.
    Q_PROPERTY(int currentQueNum MEMBER m_currentQueNum NOTIFY changed)
    Q_PROPERTY(int questionCount READ questionCount NOTIFY changed)
    Q_PROPERTY(int optionCount READ optionCount NOTIFY changed)
    Q_PROPERTY(int chosenOption READ chosenOption NOTIFY changed)
    Q_PROPERTY(bool marked READ isMarked NOTIFY markedChanged)
    Q_PROPERTY(bool passed READ isPassed NOTIFY markedChanged)
    Q_PROPERTY(QVariantList reviewRows READ reviewRows NOTIFY markedChanged)
    Q_PROPERTY(kalvo::MovieSlot* header READ header CONSTANT)
    Q_PROPERTY(kalvo::MovieSlot* question READ question NOTIFY questionShown)
    Q_PROPERTY(kalvo::MovieSlot* description READ description CONSTANT)
    Q_PROPERTY(bool loadMode READ loadMode CONSTANT)
    Q_PROPERTY(bool scaleMode READ scaleMode CONSTANT)
    // The stage's width when the test became ready; 0 before.
    Q_PROPERTY(int readyStageWidth READ readyStageWidth NOTIFY changed)
public:
    activityQti();

    void creationComplete() override;
    void close() override;

    Q_INVOKABLE void choose(int option);
    // One position back (-1) or forward (1).
    Q_INVOKABLE void move(int step);
    Q_INVOKABLE void check();
    Q_INVOKABLE void review(int row);

    QString titleText() const { return m_list.subtitle; }
    QString queidText() const { return m_list.title; }
    QString totalQueText() const;
    QString quenumText() const;
    int questionCount() const { return int(m_questions.size()); }
    int optionCount() const { return isReady() ? current().ans_len : 0; }
    int chosenOption() const { return isReady() ? current().ans_numSelect : 0; }
    bool isMarked() const { return m_result.has_value(); }
    bool isPassed() const { return m_result && m_result->isPassed(); }
    QVariantList reviewRows() const;
    MovieSlot* header() { return &m_header; }
    MovieSlot* question() const { return m_queSwfObj.value(m_currentQueNum); }
    MovieSlot* description() { return &m_description; }
    bool loadMode() const { return m_files.loadMode; }
    bool scaleMode() const;
    int readyStageWidth() const;

signals:
    void questionShown();
    void markedChanged();

private:
    void setData(const QString& listAddress, const QString& databaseAddress);
    void takeDatabase(const Result<QByteArray>& bytes);
    void loadNextQuestion();
    int startPosition() const;
    void show(int position);
    void addTimeShown();

    bool isReady() const { return m_currentQueNum >= 0; }
    bool isAnswering() const { return isReady() && !isMarked(); }
    const qtiObj& current() const { return m_questions[m_currentQueNum]; }

    QtiFiles m_files;
    QtiTestList m_list;
    QList<qtiObj> m_questions;
    // Two digits for each position, shown behind the question's id.
    QList<int> m_randomNumArray;
    QList<MovieSlot*> m_queSwfObj;
    MovieSlot m_header{this};
    MovieSlot m_description{this};
    int m_currentQueNum = -1;
    qint64 m_learningTimer = 0;
    std::optional<TestResult> m_result;
};

}  // namespace kalvo
