#include "core/bars/ControlBars.h"

#include "core/SharedData.h"

namespace kalvo {

ControlBars::ControlBars(QObject* parent) : QObject(parent) {
    SharedData::setTimeController(&timecontroller);
    SharedData::setSceneController(&scenecontroller);
    SharedData::setPlayController(&playcontroller);
    SharedData::setActivityController(&activitycontroller);

    connect(&timecontroller, &TimeController::showControls, this, [this] {
        if (!std::exchange(m_isShowed, true))
            emit showControls();
        setTimerHideControls();
    });
    connect(&timecontroller, &TimeController::onThumbPress, &playcontroller, &PlayController::pause);
    connect(&timecontroller, &TimeController::onThumbDrag, &playcontroller, &PlayController::pause);
    connect(&timecontroller, &TimeController::onThumbRelease, &playcontroller, &PlayController::play);
    for (FadingBar* bar :
         std::initializer_list<FadingBar*>{&scenecontroller, &playcontroller, &activitycontroller}) {
        connect(this, &ControlBars::showControls, bar, &FadingBar::show);
        connect(this, &ControlBars::hideControls, bar, &FadingBar::hide);
    }
}

void ControlBars::setTimerHideControls() {
    m_hideTimer.startOnce(3000, [this] {
        emit hideControls();
        m_isShowed = false;
    });
}

bool ControlBars::areControlsVisible() {
    return SharedData::settings().timesliderShowMode;
}

}  // namespace kalvo
