#pragma once

#include <map>

#include "platform/Clock.h"

namespace kalvo::test {

// A clock that moves only by hand. It is the platform's clock for as long as it lives, so make it
// before anything that holds a timer.
class ManualClock : public Clock {
public:
    qint64 elapsedMs() const override { return m_elapsedMs; }
    QDateTime now() const override { return m_start.addMSecs(m_elapsedMs); }
    AlarmId setAlarm(qint64 dueMs, std::function<void()> ring) override;
    void cancelAlarm(AlarmId id) override;

    void setNow(const QDateTime& time) { m_start = time.addMSecs(-m_elapsedMs); }
    // Moves on, ringing each alarm at its own time and calling `afterEachAlarm` behind it.
    void advance(qint64 ms, const std::function<void()>& afterEachAlarm = {});
    // Moves on at once, as when the device slept: the alarms on the way ring late.
    void jump(qint64 ms);

    bool hasDueAlarm() const { return !m_alarms.empty() && m_alarms.begin()->first.first <= m_elapsedMs; }
    int alarmCount() const { return int(m_alarms.size()); }

private:
    qint64 m_elapsedMs = 0;
    QDateTime m_start{QDate(2026, 4, 15), QTime(10, 0)};
    std::map<std::pair<qint64, AlarmId>, std::function<void()>> m_alarms;
    Replacement m_replacement{*this};
};

}  // namespace kalvo::test
