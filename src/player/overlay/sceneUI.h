#pragma once

namespace kalvo {

// The controls that lie over every scene, and the lesson's play state.
class sceneUI {
public:
    // True while the lesson plays.
    bool playStopFlag() const { return m_playStopFlag; }
    // Pauses a playing lesson and plays a paused one. Harmless while no lesson is loaded.
    void playStopBtn_toggle() { m_playStopFlag = !m_playStopFlag; }

private:
    bool m_playStopFlag = true;
};

}  // namespace kalvo
