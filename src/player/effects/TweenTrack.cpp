#include "player/effects/TweenTrack.h"

#include <algorithm>
#include <cmath>

namespace kalvo {

void TweenTrack::add(int frame, double duration, double end) {
    m_tweens.insert({frame, {duration, end}});
}

double TweenTrack::at(int frame) const {
    double value = m_initial;
    for (auto entry = m_tweens.begin(); entry != m_tweens.end() && entry->first <= frame;) {
        const auto& [start, tween] = *entry++;
        const double elapsed = (entry == m_tweens.end() ? frame : std::min(frame, entry->first)) - start;
        value = elapsed >= tween.duration ? tween.end : std::lerp(value, tween.end, elapsed / tween.duration);
    }
    return value;
}

}  // namespace kalvo
