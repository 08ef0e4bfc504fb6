#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "movie/Timeline.h"

namespace kalvo {

// Moves an activity from screen to screen: sends a timeline to a frame, stops it there as soon as
// that frame is built, and runs the screen's set-up. The set-up may start the next step.
class FrameStepper : public QObject {
public:
    // Replaces a step that has not arrived. Frame 0 stops the timeline where it is and calls nothing.
    void frameControl(Timeline& timeline, int frame, std::function<void()> onArrival = {});

private:
    void onEnterFrame();

    QPointer<Timeline> m_timeline;
    int m_mcframes = 0;
    std::function<void()> m_onArrival;
};

}  // namespace kalvo
