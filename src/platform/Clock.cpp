#include "platform/Clock.h"

#include <QElapsedTimer>
#include <QTimerEvent>
#include <map>

namespace kalvo {
namespace {

class SystemClock : public Clock, private QObject {
public:
    SystemClock() { m_sinceStart.start(); }

    qint64 elapsedMs() const override { return m_sinceStart.elapsed(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }

    AlarmId setAlarm(qint64 dueMs, std::function<void()> ring) override {
        const int id = startTimer(int(std::max<qint64>(0, dueMs - elapsedMs())), Qt::PreciseTimer);
        m_alarms.emplace(id, std::move(ring));
        return id;
    }

    void cancelAlarm(AlarmId id) override {
        if (m_alarms.erase(int(id)))
            killTimer(int(id));
    }

private:
    void timerEvent(QTimerEvent* event) override {
        killTimer(event->timerId());
        if (auto alarm = m_alarms.extract(event->timerId()))
            alarm.mapped()();
    }

    QElapsedTimer m_sinceStart;
    std::map<int, std::function<void()>> m_alarms;
};

}  // namespace

Clock& Clock::standard() {
    // Never destroyed: timers of other static objects may still cancel their alarms at exit.
    static auto* clock = new SystemClock;
    return *clock;
}

}  // namespace kalvo
