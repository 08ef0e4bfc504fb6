#pragma once

#include <QList>

#include "activities/scoredtest/qtiObj.h"

namespace kalvo {

// What marking a test yields.
struct TestResult {
    static TestResult of(const QList<qtiObj>& questions);

    bool isPassed() const { return score >= 60; }
    QString lessonStatus() const { return isPassed() ? "passed" : "failed"; }
    // Rounded, as the learner sees it: "67 点".
    QString scoreText() const;

    double score = 0;
    qint64 learningTotalMs = 0;
    // For the learning record: five values, then eight for each question, joined by commas.
    QString QtiResultValues;
};

// "00:12:05"; the hours have no upper limit.
QString convertTotalSeconds(qint64 seconds);

}  // namespace kalvo
