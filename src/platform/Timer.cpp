#include "platform/Timer.h"

#include "platform/Clock.h"

namespace kalvo {

void Timer::startOnce(qint64 delayMs, std::function<void()> onTime) {
    const auto onTick = [onTime = std::move(onTime)](int) { onTime(); };
    startRepeating(delayMs, onTick, 1);
}

void Timer::startRepeating(qint64 intervalMs, std::function<void(int)> onTick, int repeatCount) {
    stop();
    m_intervalMs = intervalMs;
    m_onTick = std::move(onTick);
    m_repeatCount = repeatCount;
    m_count = 0;
    m_dueMs = Clock::instance().elapsedMs() + intervalMs;
    m_alarm = Clock::instance().setAlarm(m_dueMs, [this] { tick(); });
}

void Timer::stop() {
    if (m_alarm)
        Clock::instance().cancelAlarm(std::exchange(m_alarm, 0));
}

void Timer::tick() {
    m_alarm = 0;
    if (++m_count != m_repeatCount) {
        // Ticks keep their grid, but those missed while the process slept are not made up.
        const qint64 nowMs = Clock::instance().elapsedMs();
        m_dueMs = (m_dueMs + m_intervalMs > nowMs ? m_dueMs : nowMs) + m_intervalMs;
        m_alarm = Clock::instance().setAlarm(m_dueMs, [this] { tick(); });
    }
    const auto onTick = m_onTick;  // the callback may replace or destroy the original
    onTick(m_count);
}

}  // namespace kalvo
