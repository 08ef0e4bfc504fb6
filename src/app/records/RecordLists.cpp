/*
 * Joins the lists of a learning record from a fixed frame, which opens and closes the session, and
 * the middle part in which a lesson and a test differ. Entry n of one list belongs to entry n of
 * the other two, so a call added to one needs its partner in the others.
 */
#include "app/records/RecordLists.h"

namespace kalvo {
namespace {

// The frame opens with two calls and two elements but no values: the caller's values must begin
// with those two entries.
RecordLists framed(const QString& calls, const QString& elements, const QString& values,
                   const QString& seconds) {
    return {
        "LMSInitialize,LMSGetValue," + calls + ",LMSSetValue,LMSCommit,LMSSetValue,LMSFinish",
        "null,cmi.core.lesson_status," + elements + ",cmi.core.session_time,null,cmi.core.lesson_status,null",
        values + ',' + seconds + ",null,browsed,null"};
}

}  // namespace

RecordLists RecordLists::ofLesson(const QString& lessonStatus, const QString& seconds) {
    return framed("LMSSetValue", "cmi.core.lesson_status", "null,null," + lessonStatus, seconds);
}

RecordLists RecordLists::ofTest(const QString& resultValues, const QString& seconds) {
    // A question takes one read and seven writes, so a test has 2 + 3 + 5 * 8 + 4 = 49 calls and
    // as many elements. The values line up with them when resultValues brings 45.
    constexpr int questions = 5;
    QString questionCalls = ",LMSGetValue";
    QString questionElements = ",cmi.interactions._count";
    for (const char* name : {"id", "type", "correct_responses.0.pattern", "student_response", "result",
                             "weighting", "latency"}) {
        questionCalls += ",LMSSetValue";
        questionElements += QString(",cmi.interactions..") + name;
    }
    return framed("LMSSetValue,LMSSetValue,LMSSetValue" + questionCalls.repeated(questions),
                  "cmi.core.score.raw,cmi.core.lesson_status,cmi.core.lesson_status" +
                      questionElements.repeated(questions),
                  resultValues, seconds);
}

}  // namespace kalvo
