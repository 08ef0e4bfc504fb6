#pragma once

#include "movie/Timeline.h"

#include <functional>
#include <map>

namespace kalvo {

// The timeline of artwork drawn in QML: a screen object owns one, and the artwork binds to its
// currentFrame. It stands on frame 1 until it is played.
class ArtworkTimeline : public Timeline {
    Q_OBJECT

public:
    explicit ArtworkTimeline(int totalFrames, Labels labels = {}, QObject* parent = nullptr);

    // Runs each time the timeline comes to that frame from another one, by a tick or a jump. It
    // runs after the frame's listeners, and not at all if one of them has jumped elsewhere.
    void setAction(int frame, std::function<void()> action);
    // The commonest action.
    void stopAt(int frame);

private:
    void frameEntered() override;

    std::map<int, std::function<void()>> m_actions;
};

}  // namespace kalvo
