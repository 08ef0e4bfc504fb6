#include "journeys/OwedRecords.h"

#include "activities/host/fActivityView.h"
#include "activities/scoredtest/activityQti.h"
#include "core/AppRoot.h"
#include "core/SharedData.h"
#include "player/fPresentView.h"
#include "player/playback/LessonPlayback.h"
#include "support/Test.h"
#include "support/driver/SiteDriver.h"

namespace kalvo::test {

OwedRecords::OwedRecords(SiteDriver& app) : m_app(app) {}

// A launch names its item and its start anew before anything shows. A learner who ends a lesson
// is shown the next view under the launch that the lesson had.
QString OwedRecords::launch() {
    return SharedData::getKalvoItem_id() + ' ' + SharedData::getStartDateTime();
}

// One event can make a lesson or a test and go on to end or mark it, so they are watched from the
// moment they are made.
void OwedRecords::startVisit() {
    if (!m_viewWatch) {
        m_viewWatch = QObject::connect(&m_app.root(), &AppRoot::viewChanged, &m_receiver, [this] {
            judgeEnd();
            watchTest();
        });
        QObject::connect(&fPresentView::instance(), &fPresentView::changed, &m_receiver,
                         [this] { watchLesson(); });
    }
    QObject::disconnect(m_lessonEnd);
    m_lesson = nullptr;
}

void OwedRecords::watchLesson() {
    if (!m_lesson) {
        m_lesson = fPresentView::instance().playback();
        if (m_lesson) {
            m_lessonEnd = QObject::connect(m_lesson, &QObject::destroyed, &m_receiver,
                                           [this] { m_endedUnder = launch(); });
        }
    }
}

void OwedRecords::watchTest() {
    auto* test =
        qobject_cast<activityQti*>(static_cast<fActivityView*>(m_app.root().fActivityView)->activityMain());
    if (test && test != m_test) {
        m_test = test;
        QObject::connect(test, &activityQti::markedChanged, &m_receiver, [this, test] {
            if (test->isMarked())
                owe();
        });
    }
}

void OwedRecords::judgeEnd() {
    if (m_endedUnder && *std::exchange(m_endedUnder, std::nullopt) == launch())
        owe();
}

// The app asks the CRM to file an error record, and that call can fail like any other.
qsizetype OwedRecords::errorRecordsAsked() const {
    return m_app.site.requests({.operation = "create", .body = "FlexErrorLogs__c"}).size();
}

void OwedRecords::owe() {
    if (m_owed++ == 0)
        m_errorsBefore = errorRecordsAsked();
}

void OwedRecords::expectPaid() {
    judgeEnd();
    const qsizetype records = m_app.site.rows("Scorm_log__c").size();
    const qsizetype excuses = m_owed > 0 ? errorRecordsAsked() - m_errorsBefore : 0;
    EXPECT_LE(records, m_owed) << "a record for nothing that was ended or marked";
    EXPECT_GE(records + excuses, m_owed) << "a lesson ended or a test marked without a record or a word why";
    m_owed = 0;
}

}  // namespace kalvo::test
