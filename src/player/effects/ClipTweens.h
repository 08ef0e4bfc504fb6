#pragma once

#include <QColor>
#include <map>
#include <optional>

#include "player/effects/TweenTrack.h"

namespace kalvo {

class Clip;

// The tweens of one named clip of a scene's movie. What no tween touches stays as it was authored.
struct ClipTweens {
    std::optional<TweenTrack> alpha;
    std::optional<TweenTrack> currentFrame;

    void tintTo(int frame, double duration, const QColor& color, double amount);
    void untint(int frame, double duration) { m_tintAmount.add(frame, duration, 0); }
    void apply(Clip& clip, int frame) const;

private:
    TweenTrack m_tintAmount;
    std::map<int, QColor> m_tintColorFrom;
};

}  // namespace kalvo
