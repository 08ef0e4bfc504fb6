#include "player/effects/ClipTweens.h"

#include "movie/Clip.h"

namespace kalvo {

void ClipTweens::tintTo(int frame, double duration, const QColor& color, double amount) {
    m_tintColorFrom[frame] = color;
    m_tintAmount.add(frame, duration, amount);
}

void ClipTweens::apply(Clip& clip, int frame) const {
    const auto later = m_tintColorFrom.upper_bound(frame);
    clip.setTint(later == m_tintColorFrom.begin() ? Qt::black : std::prev(later)->second,
                 m_tintAmount.at(frame));
    if (alpha)
        clip.setAlpha(alpha->at(frame));
    if (currentFrame)
        clip.gotoAndStop(qRound(currentFrame->at(frame)));
}

}  // namespace kalvo
