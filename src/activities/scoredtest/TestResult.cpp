#include "activities/scoredtest/TestResult.h"

#include <QStringList>
#include <cmath>

#include "platform/Texts.h"

namespace kalvo {

TestResult TestResult::of(const QList<qtiObj>& questions) {
    const auto correct = std::ranges::count_if(questions, &qtiObj::isCorrect);
    // The quotient comes first: stored scores carry the last digits of this order.
    TestResult result{.score = double(correct) * (100.0 / double(questions.size()))};

    QStringList values{"null", "null", numberText(result.score), result.isPassed() ? "completed" : "browsed",
                       result.lessonStatus()};
    for (const qtiObj& question : questions) {
        values << "null" << question.id << "choice"
               << "undefined" << QString::number(question.ans_numSelect) << question.ans_numCheckResult()
               << "1" << convertTotalSeconds(question.learningDurration / 1000);
        result.learningTotalMs += question.learningDurration;
    }
    result.QtiResultValues = values.join(',');
    return result;
}

QString TestResult::scoreText() const {
    return numberText(std::round(score)) + " 点";
}

QString convertTotalSeconds(qint64 seconds) {
    return QString::asprintf("%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace kalvo
