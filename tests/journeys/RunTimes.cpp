#include "journeys/RunTimes.h"

#include <QRegularExpression>

#include "support/Test.h"
#include "support/driver/SiteDriver.h"

namespace kalvo::test {
namespace {

QDateTime timeIn(const QString& text) {
    return QDateTime::fromString(text, "yyyy-MM-dd HH:mm:ss");
}

QDateTime toTheSecond(const QDateTime& time) {
    return time.addMSecs(-time.time().msec());
}

// The session time, which comes before the closing calls' values.
qint64 studiedMs(const site::Row& record) {
    static const QRegularExpression seconds(R"(([\d.]+),null,browsed,null$)");
    return qRound64(seconds.match(record["Data5__c"]).captured(1).toDouble() * 1000);
}

bool isTest(const site::Row& record) {
    return record["Data4__c"].contains("cmi.core.score.raw");
}

}  // namespace

void RunTimes::mark(const SiteDriver& app) {
    m_marks << app.clock.now();
    m_rows = app.site.rows("Scorm_log__c");
    m_counts << m_rows.size();
}

void RunTimes::stop(int stepsLeft) {
    m_stoppedAt = int(m_marks.size()) - 2;
    for (int step = 0; step < stepsLeft; ++step) {
        m_marks << m_marks.last();
        m_counts << m_counts.last();
    }
}

QList<RunTimes::Record> RunTimes::records() const {
    QList<Record> records;
    for (qsizetype index = m_counts.first(); index < m_rows.size(); ++index) {
        const auto filed = std::ranges::find_if(m_counts, [&](qsizetype count) { return count > index; });
        records.append({m_rows[index], int(filed - m_counts.begin()) - 1});
    }
    return records;
}

bool RunTimes::wentAlike(const RunTimes& other, int lastMark) const {
    if (m_stoppedAt >= 0 || other.m_marks.size() <= lastMark)
        return false;
    for (int mark = 0; mark <= lastMark; ++mark) {
        if (elapsedMs(mark) != other.elapsedMs(mark))
            return false;
    }
    return true;
}

void RunTimes::expectAgree(const RunTimes& clean) const {
    const QList<Record> cleanRecords = clean.records();
    QMap<QString, int> seen;
    for (const Record& record : records()) {
        // The same item's records come in the same order. What has none there is wrong anyway.
        const QString item = record.fields["Data2__c"];
        int nth = seen[item]++;
        for (const Record& cleanRecord : cleanRecords) {
            if (cleanRecord.fields["Data2__c"] == item && nth-- == 0)
                expectAgree(record, cleanRecord, clean);
        }
    }
}

void RunTimes::expectAgree(const Record& record, const Record& clean, const RunTimes& cleanRun) const {
    SCOPED_TRACE("the times of the record of " + record.fields["Data2__c"]);
    // A learner who was stopped before that step leaves on the way home.
    const bool isStopped = m_stoppedAt >= 0 && clean.step >= m_stoppedAt;
    const int from = isStopped ? m_stoppedAt : clean.step;
    const int to = isStopped ? int(m_marks.size()) - 1 : clean.step + 1;

    EXPECT_EQ(timeIn(record.fields["Data1__c"]), toTheSecond(m_marks.first()));
    const QDateTime end = timeIn(record.fields["Data6__c"]);
    EXPECT_TRUE(toTheSecond(m_marks[from]) <= end && end <= m_marks[to])
        << "it ends at " << record.fields["Data6__c"] << ", not between " << m_marks[from].toString()
        << " and " << m_marks[to].toString();
    // A test counts only the time spent on its questions.
    EXPECT_LE(studiedMs(record.fields), elapsedMs(to));
    if (!isTest(record.fields)) {
        EXPECT_GE(studiedMs(record.fields), elapsedMs(from));
    }
    if (wentAlike(cleanRun, to)) {
        EXPECT_EQ(record.fields["Data5__c"], clean.fields["Data5__c"]);
    }
}

}  // namespace kalvo::test
