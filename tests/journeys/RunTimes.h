#pragma once

#include <QDateTime>

#include "site/crm/Row.h"

namespace kalvo::test {

class SiteDriver;

// The clock's readings through one run of a journey: when it sets out and after each of its steps,
// with the learning records that the CRM holds by then. By them a record's times are known to the
// step: it starts when the journey sets out, it ends within the step that files it, and its study
// seconds lie within the time from the one to the other.
class RunTimes {
public:
    // When the journey sets out, and after each step.
    void mark(const SiteDriver& app);
    // The steps left untaken once one has failed take no time.
    void stop(int stepsLeft);

    // Checks the times of the records that this run has filed, against those of the same records in
    // a run without faults. Where the clock went as it went there, they are the same.
    void expectAgree(const RunTimes& clean) const;

private:
    struct Record {
        site::Row fields;
        int step = 0;  // the step after which the CRM held it
    };

    QList<Record> records() const;
    qint64 elapsedMs(int mark) const { return m_marks.first().msecsTo(m_marks[mark]); }
    bool wentAlike(const RunTimes& other, int lastMark) const;
    void expectAgree(const Record& record, const Record& clean, const RunTimes& cleanRun) const;

    QList<QDateTime> m_marks;
    QList<site::Row> m_rows;    // the CRM's learning records at the last mark
    QList<qsizetype> m_counts;  // how many it held at each mark
    int m_stoppedAt = -1;       // the step that failed
};

}  // namespace kalvo::test
