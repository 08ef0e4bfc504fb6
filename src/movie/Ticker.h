#pragma once

#include <QPointer>
#include <vector>

#include "platform/Timer.h"

namespace kalvo {

class Timeline;

// The one beat that moves all timelines, twelve times a second on the platform clock. Timelines
// join it by themselves; it sleeps while none of them plays or has a listener.
class Ticker {
public:
    static Ticker& instance();

    void add(Timeline* timeline);
    void forget(Timeline* timeline);
    // One beat, now. For tools that play a movie without waiting.
    void tick();
    // During a beat: it came that late for a streamed sound, so the following ones move towards the
    // sound. Only the first caller of a beat is heeded; the others get false.
    bool follow(double lateMs);

private:
    void scheduleTick();
    void startTimer();

    std::vector<QPointer<Timeline>> m_timelines;
    int m_memberCount = 0;
    // Ticks are counted from one moment, since a twelfth of a second is no whole number of ms.
    qint64 m_originMs = 0;
    qint64 m_tickCount = 0;
    bool m_isFollowing = false;
    Timer m_timer;
};

}  // namespace kalvo
