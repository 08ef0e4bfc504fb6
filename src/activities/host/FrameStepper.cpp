#include "activities/host/FrameStepper.h"

namespace kalvo {

void FrameStepper::frameControl(Timeline& timeline, int frame, std::function<void()> onArrival) {
    if (m_timeline)
        m_timeline->removeFrameListener(this, &FrameStepper::onEnterFrame);
    if (frame == 0)
        return timeline.stop();
    m_timeline = &timeline;
    m_mcframes = frame;
    m_onArrival = std::move(onArrival);
    timeline.addFrameListener(this, &FrameStepper::onEnterFrame);
    timeline.gotoAndPlay(frame);
}

void FrameStepper::onEnterFrame() {
    if (m_timeline->currentFrame() != m_mcframes)
        return;
    m_timeline->removeFrameListener(this, &FrameStepper::onEnterFrame);
    m_timeline->stop();
    if (const auto onArrival = std::exchange(m_onArrival, nullptr))
        onArrival();
}

}  // namespace kalvo
