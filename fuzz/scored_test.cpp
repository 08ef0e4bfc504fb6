// Reads any bytes as a test list and as a question database, draws a test and marks it.

#include "activities/scoredtest/QuestionDraw.h"
#include "activities/scoredtest/TestResult.h"
#include "platform/Random.h"
#include "support/Target.h"

using namespace kalvo;

namespace {

void sit(const QByteArray& listFile, const QByteArray& database, bool checkMode) {
    const auto list = QtiTestList::read(listFile);
    if (!list)
        return;
    Random random(1);
    auto questions = drawQuestions(*list, database, checkMode, random);
    if (!questions)
        return;
    fuzzing::require(questions->size() == list->qtiTestTotalQueNum(), "a draw is complete");
    for (qtiObj& question : *questions)
        question.ans_numSelect = question.ans_len;
    fuzzing::require(qRound(TestResult::of(*questions).score) <= 100, "no score is above 100");
}

}  // namespace

void fuzzing::feed(const QByteArray& bytes) {
    static const QByteArray list = sampleFile("learningactivity/qti_ver2/data/kiso1_1_test.xml");
    static const QByteArray database = sampleFile("learningactivity/qti_ver2/data/kiso1_testdb.xml");
    for (const bool checkMode : {false, true}) {
        sit(bytes, database, checkMode);
        sit(list, bytes, checkMode);
        sit(bytes, bytes, checkMode);
    }
}
