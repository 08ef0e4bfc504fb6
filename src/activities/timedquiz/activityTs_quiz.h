#pragma once

#include "activities/host/Activity.h"

namespace kalvo {

// The timed two-choice quiz. It holds one round at a time; "again" brings a fresh one.
class activityTs_quiz : public kalvo::Activity {
    Q_OBJECT
    QML_NAMED_ELEMENT(TimedQuiz)
    QML_UNCREATABLE("Made by the activity host")
    Q_PROPERTY(kalvo::ScreenObject* round READ round NOTIFY changed)
public:
    activityTs_quiz();

    void creationComplete() override { initView(); }
    ScreenObject* round() const { return m_round.get(); }

private:
    void initView();

    ScreenPtr<ScreenObject> m_round;
};

}  // namespace kalvo
