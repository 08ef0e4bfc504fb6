#pragma once

#include <QObject>
#include <QPointer>
#include <optional>

namespace kalvo {
class LessonPlayback;
class activityQti;
}  // namespace kalvo

namespace kalvo::test {

class SiteDriver;

// What the learner has done that the CRM must hear of. Each lesson that they end and each test that
// they mark owes one learning record, or else the app's call to file the error record that says why
// there is none, which a failing CRM may lose as well. A lesson that a launch drops owes nothing.
class OwedRecords {
public:
    explicit OwedRecords(SiteDriver& app);

    // Before each visit sets out, once the app has started. From then on lessons and tests are
    // watched as they come, also on the way home. A lesson left open at home will be dropped by the
    // next launch.
    void startVisit();
    // Once the visit has settled. Then it starts again from nothing.
    void expectPaid();

private:
    void owe();
    qsizetype errorRecordsAsked() const;
    void judgeEnd();
    void watchLesson();
    void watchTest();
    static QString launch();

    SiteDriver& m_app;
    QObject m_receiver;
    QMetaObject::Connection m_viewWatch;
    QPointer<LessonPlayback> m_lesson;
    QMetaObject::Connection m_lessonEnd;
    QPointer<activityQti> m_test;
    // The launch under which the lesson went, until the next view shows whether it was ended.
    std::optional<QString> m_endedUnder;
    int m_owed = 0;
    qsizetype m_errorsBefore = 0;
};

}  // namespace kalvo::test
