#pragma once

#include <QDateTime>
#include <functional>

#include "platform/Service.h"

namespace kalvo {

// The source of all time readings and wake-ups. Use Timer to be woken.
class Clock : public Service<Clock> {
public:
    using AlarmId = quint64;

    static Clock& standard();

    // Monotonic milliseconds since the app started.
    virtual qint64 elapsedMs() const = 0;
    // The local date and time.
    virtual QDateTime now() const = 0;

    // Runs `ring` once from the event loop when elapsedMs() has reached `dueMs`. Ids are never 0.
    virtual AlarmId setAlarm(qint64 dueMs, std::function<void()> ring) = 0;
    virtual void cancelAlarm(AlarmId id) = 0;
};

}  // namespace kalvo
