#pragma once

#include <QDateTime>

// Moves dates in their own time zone. A day that the target month lacks runs on into the next.
namespace kalvo::DateUtil {

inline const QString MODE_ADD = "+";
inline const QString MODE_MINUS = "-";

struct Span {
    int years = 0;
    int months = 0;
    qint64 days = 0;  // of 24 hours each
    qint64 hours = 0;
    qint64 minutes = 0;
    qint64 seconds = 0;
    qint64 milliseconds = 0;

    bool operator==(const Span&) const = default;
};

QDateTime dateAdd(const QString& mode, const QDateTime& date, const Span& span);
// The mode alone gives the direction; any other mode leaves the date where it is.
QDateTime monthAdd(const QString& mode, const QDateTime& date, int months);
// The distance, read as a time since the start of 1970; negative when the first date is the later.
Span dateDiff(const QDateTime& first, const QDateTime& second);

}  // namespace kalvo::DateUtil
