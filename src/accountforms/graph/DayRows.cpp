#include "accountforms/graph/DayRows.h"

#include <QHash>
#include <cmath>

#include "accountforms/graph/DateUtil.h"
#include "platform/Texts.h"

namespace kalvo {
namespace {

// No plan is longer; a faulty record must not ask for rows without end.
constexpr int maxMonths = 1200;

QDate dateOf(const CrmRecord& record, const QString& field) {
    return QDate::fromString(record.text(field).left(10), Qt::ISODate);
}

// In universal time, where every day has 24 hours.
QDate lastDayOf(QDate start, const QString& monthsText) {
    using namespace DateUtil;
    const int months = std::clamp(wholePart(toNumber(monthsText)), -maxMonths, maxMonths);
    return dateAdd(MODE_MINUS, dateAdd(MODE_ADD, start.startOfDay(Qt::UTC), {.months = months}), {.days = 1})
        .date();
}

Share evenPace(int day, qint64 days) {
    return day >= days ? Share{1, 1} : Share{day, days};
}

struct Counts {
    int units = 0;
    int tests = 0;
    std::vector<int> unitsByRow, testsByRow;
};

Counts count(const CrmRecords& contents, const CrmRecords& progress, QDate start, qint64 rowCount) {
    QHash<QString, const CrmRecord*> firstProgress;
    for (auto record = progress.rbegin(); record != progress.rend(); ++record)
        firstProgress[record->text("Item_id__c")] = &*record;

    Counts counts{.unitsByRow = std::vector<int>(size_t(rowCount)),
                  .testsByRow = std::vector<int>(size_t(rowCount))};
    for (const CrmRecord& item : contents) {
        const bool isUnit = item.text("Option__c") != "true";
        counts.units += isUnit;
        counts.tests += !item.text("Score__c").isEmpty();
        const CrmRecord* done = firstProgress.value(item.text("Item_Id__c"));
        const QDate date = done ? dateOf(*done, "End_date__c") : QDate();
        if (const qint64 row = start.daysTo(date); date.isValid() && row >= 0 && row < rowCount) {
            counts.unitsByRow[size_t(row)] += isUnit;
            counts.testsByRow[size_t(row)] += done->text("Test_status__c") == "passed";
        }
    }
    return counts;
}

}  // namespace

std::vector<DayRow> buildDayRows(const CrmRecord& enrolment, const CrmRecords& contents,
                                 const CrmRecords& progress, QDate today) {
    const QDate start = dateOf(enrolment, "Start_Ymd__c");
    if (!start.isValid())
        return {};
    const auto daysUpTo = [start](QDate end) { return start.daysTo(end) + 1; };
    const qint64 standardDays = daysUpTo(lastDayOf(start, enrolment.text("Mst_Class__r.Mst_Times__c")));
    const qint64 rowCount = daysUpTo(lastDayOf(start, enrolment.text("Mst_Class__r.Max_Times__c")));
    const QDate targetEnd = dateOf(enrolment, "End_Plan__c");
    const qint64 targetDays = targetEnd.isValid() ? daysUpTo(targetEnd) : standardDays;
    const Counts counts = count(contents, progress, start, rowCount);

    std::vector<DayRow> rows;
    int units = 0;
    int tests = 0;
    for (int i = 0; i < rowCount; ++i) {
        units += counts.unitsByRow[size_t(i)];
        tests += counts.testsByRow[size_t(i)];
        const double rate =
            units == counts.units ? 1 : units / (double(counts.units) * i / double(standardDays));
        DayRow row{start.addDays(i), i + 1, counts.unitsByRow[size_t(i)], units, std::isnan(rate) ? 0 : rate};
        row.std = evenPace(row.day, standardDays);
        row.uend = evenPace(row.day, targetDays);
        if (row.date <= today && counts.units > 0)
            row.progress = Share{units, counts.units};
        if (row.date <= today && counts.tests > 0)
            row.test = Share{tests, counts.tests};
        rows.push_back(row);
    }
    return rows;
}

QString chartDateLabel(QDate date) {
    return date.toString("yyyy/M/d");
}

QString chartVerticalLabel(Share share) {
    return QString::number(share.part * 100 / share.whole) + '%';
}

}  // namespace kalvo
