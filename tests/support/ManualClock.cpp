#include "support/ManualClock.h"

namespace kalvo::test {

Clock::AlarmId ManualClock::setAlarm(qint64 dueMs, std::function<void()> ring) {
    // Unique across clocks, so that a timer left over from an earlier test cancels nothing here.
    static AlarmId lastId = AlarmId(1) << 32;
    m_alarms.emplace(std::pair(dueMs, ++lastId), std::move(ring));
    return lastId;
}

void ManualClock::cancelAlarm(AlarmId id) {
    std::erase_if(m_alarms, [id](const auto& alarm) { return alarm.first.second == id; });
}

void ManualClock::advance(qint64 ms, const std::function<void()>& afterEachAlarm) {
    const qint64 targetMs = m_elapsedMs + ms;
    while (!m_alarms.empty() && m_alarms.begin()->first.first <= targetMs) {
        auto alarm = m_alarms.extract(m_alarms.begin());
        m_elapsedMs = std::max(m_elapsedMs, alarm.key().first);
        alarm.mapped()();
        if (afterEachAlarm)
            afterEachAlarm();
    }
    m_elapsedMs = targetMs;
}

void ManualClock::jump(qint64 ms) {
    m_elapsedMs += ms;
    advance(0);
}

}  // namespace kalvo::test
