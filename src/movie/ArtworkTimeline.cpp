#include "movie/ArtworkTimeline.h"

namespace kalvo {

ArtworkTimeline::ArtworkTimeline(int totalFrames, Labels labels, QObject* parent)
    : Timeline(totalFrames, std::move(labels), parent) {}

void ArtworkTimeline::setAction(int frame, std::function<void()> action) {
    m_actions[frame] = std::move(action);
}

void ArtworkTimeline::stopAt(int frame) {
    setAction(frame, [this] { stop(); });
}

void ArtworkTimeline::frameEntered() {
    const auto found = m_actions.find(currentFrame());
    if (found == m_actions.end() || !found->second)
        return;
    // A copy, since the action may replace itself or delete the timeline.
    const auto action = found->second;
    action();
}

}  // namespace kalvo
