#pragma once

#include <QtGlobal>
#include <functional>

namespace kalvo {

// A timer on the platform clock. Keep it as a member: it ends with its owner. Starting it again
// replaces what was pending, and a callback may stop, restart or destroy its own timer.
class Timer {
public:
    Timer() = default;
    ~Timer() { stop(); }
    Q_DISABLE_COPY_MOVE(Timer)

    // With a delay of 0 the callback runs on a later turn of the event loop.
    void startOnce(qint64 delayMs, std::function<void()> onTime);
    // Reports each tick with the count so far, from 1. A repeat count of 0 means without end.
    void startRepeating(qint64 intervalMs, std::function<void(int count)> onTick, int repeatCount = 0);
    void stop();
    bool isRunning() const { return m_alarm != 0; }

private:
    void tick();

    quint64 m_alarm = 0;
    qint64 m_dueMs = 0;
    qint64 m_intervalMs = 0;
    int m_count = 0;
    int m_repeatCount = 0;
    std::function<void(int)> m_onTick;
};

}  // namespace kalvo
