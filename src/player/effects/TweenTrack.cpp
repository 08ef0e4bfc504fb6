#include "player/effects/TweenTrack.h"

#include <algorithm>
#include <cmath>

namespace kalvo {

void TweenTrack::add(int frame, double duration, double end) {
    m_tweens.insert(std::ranges::upper_bound(m_tweens, frame, {}, &Tween::frame), {frame, duration, end});
}

double TweenTrack::at(int frame) const {
    double value = m_initial;
    for (auto tween = m_tweens.begin(); tween != m_tweens.end() && tween->frame <= frame; ++tween) {
        const auto next = tween + 1;
        const double elapsed = (next == m_tweens.end() ? frame : std::min(frame, next->frame)) - tween->frame;
        value =
            elapsed >= tween->duration ? tween->end : std::lerp(value, tween->end, elapsed / tween->duration);
    }
    return value;
}

}  // namespace kalvo
