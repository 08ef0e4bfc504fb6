#pragma once

#include "core/bars/FadingBar.h"
#include "core/bars/TimeController.h"

namespace kalvo {

// The root's four control bars, and the timer that hides three of them after the last thumb action.
class ControlBars : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(kalvo::TimeController* timecontroller READ timeBar CONSTANT)
    Q_PROPERTY(kalvo::SceneController* scenecontroller READ sceneBar CONSTANT)
    Q_PROPERTY(kalvo::PlayController* playcontroller READ playBar CONSTANT)
    Q_PROPERTY(kalvo::ActivityController* activitycontroller READ activityBar CONSTANT)
    Q_PROPERTY(bool controlsVisible READ areControlsVisible CONSTANT)
public:
    // Registers the bars in SharedData and connects them.
    explicit ControlBars(QObject* parent);

    void setTimerHideControls();

    TimeController timecontroller;
    SceneController scenecontroller;
    PlayController playcontroller;
    ActivityController activitycontroller;

signals:
    void showControls();
    void hideControls();

private:
    TimeController* timeBar() { return &timecontroller; }
    SceneController* sceneBar() { return &scenecontroller; }
    PlayController* playBar() { return &playcontroller; }
    ActivityController* activityBar() { return &activitycontroller; }
    static bool areControlsVisible();

    bool m_isShowed = true;
    Timer m_hideTimer;
};

}  // namespace kalvo
