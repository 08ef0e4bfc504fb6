#pragma once

#include <QDate>

#include "connector/CrmRecord.h"

namespace kalvo {

// A part of a whole, kept exact so that 29 of 100 is labelled 29%.
struct Share {
    qint64 part = 0;
    qint64 whole = 1;

    double value() const { return double(part) / double(whole); }
    bool operator==(const Share&) const = default;
};

// One calendar day of the learner's plan.
struct DayRow {
    QDate date;
    int day = 0;
    int scolen = 0;    // units completed on that day
    int scototal = 0;  // and up to it
    double rate = 0;   // the progress against the standard pace
    // What the graph plots. The learner's own two have no value after today.
    std::optional<Share> progress, std, test, uend;
};

// One row per day from the enrolment's start to its last allowed day.
std::vector<DayRow> buildDayRows(const CrmRecord& enrolment, const CrmRecords& contents,
                                 const CrmRecords& progress, QDate today);

// "2026/4/1"
QString chartDateLabel(QDate date);
// "29%"
QString chartVerticalLabel(Share share);

}  // namespace kalvo
