#include "movie/Ticker.h"

#include "movie/Timeline.h"
#include "platform/Clock.h"

namespace kalvo {

Ticker& Ticker::instance() {
    // Never destroyed: timelines owned by static objects still leave it at exit.
    static auto* ticker = new Ticker;
    return *ticker;
}

void Ticker::add(Timeline* timeline) {
    if (std::exchange(timeline->m_knownToTicker, true))
        return;
    m_timelines.emplace_back(timeline);
    if (++m_memberCount == 1) {
        m_originMs = Clock::instance().elapsedMs();
        m_tickCount = 0;
        scheduleTick();
    }
}

void Ticker::forget(Timeline* timeline) {
    if (std::exchange(timeline->m_knownToTicker, false) && --m_memberCount == 0) {
        m_timer.stop();
        m_timelines.clear();
    }
}

void Ticker::scheduleTick() {
    const qint64 sinceOriginMs = Clock::instance().elapsedMs() - m_originMs;
    // Ticks missed while the process was busy or asleep are not made up.
    m_tickCount = std::max(m_tickCount, sinceOriginMs * Timeline::framesPerSecond / 1000) + 1;
    startTimer();
}

bool Ticker::follow(double lateMs) {
    if (std::exchange(m_isFollowing, true))
        return false;
    // Halfway, since a device reports its position with some jitter.
    if (const qint64 shiftMs = qint64(lateMs / 2)) {
        m_originMs -= shiftMs;
        startTimer();
    }
    return true;
}

void Ticker::startTimer() {
    const qint64 dueMs = m_originMs + m_tickCount * 1000 / Timeline::framesPerSecond;
    m_timer.startOnce(dueMs - Clock::instance().elapsedMs(), [this] {
        scheduleTick();
        tick();
    });
}

void Ticker::tick() {
    m_isFollowing = false;
    std::erase(m_timelines, nullptr);
    // A copy, so that clips born in this tick wait for the next.
    const auto timelines = m_timelines;
    for (const auto& timeline : timelines) {
        if (timeline)
            timeline->advance();
    }
    for (const auto& timeline : timelines) {
        if (timeline)
            timeline->announce();
    }

    for (const auto& timeline : std::exchange(m_timelines, {})) {
        if (timeline && (timeline->isMoving() || timeline->hasListeners()))
            m_timelines.push_back(timeline);
        else if (timeline)
            forget(timeline);
    }
}

}  // namespace kalvo
