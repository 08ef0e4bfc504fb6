#include "accountforms/graph/DateUtil.h"

namespace kalvo::DateUtil {
namespace {

QDateTime movedByMonths(QDateTime time, int months) {
    const QDate date = time.date();
    time.setDate(QDate(date.year(), date.month(), 1).addMonths(months).addDays(date.day() - 1));
    return time;
}

}  // namespace

QDateTime dateAdd(const QString& mode, const QDateTime& date, const Span& span) {
    const int sign = mode == MODE_MINUS ? -1 : 1;
    const qint64 seconds = ((span.days * 24 + span.hours) * 60 + span.minutes) * 60 + span.seconds;
    return monthAdd(mode, movedByMonths(date, sign * span.years * 12), span.months)
        .addMSecs(sign * (seconds * 1000 + span.milliseconds));
}

QDateTime monthAdd(const QString& mode, const QDateTime& date, int months) {
    const int sign = mode == MODE_ADD ? 1 : mode == MODE_MINUS ? -1 : 0;
    return movedByMonths(date, sign * std::abs(months));
}

Span dateDiff(const QDateTime& first, const QDateTime& second) {
    const int sign = first > second ? -1 : 1;
    const QDateTime distance = QDateTime::fromMSecsSinceEpoch(sign * first.msecsTo(second), Qt::UTC);
    const QDate date = distance.date();
    const QTime time = distance.time();
    return {sign * (date.year() - 1970), sign * (date.month() - 1), sign * (date.day() - 1),
            sign * time.hour(),          sign * time.minute(),      sign * time.second(),
            sign * time.msec()};
}

}  // namespace kalvo::DateUtil
