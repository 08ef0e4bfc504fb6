#include "activities/timedquiz/activityTs_quiz.h"

#include "activities/timedquiz/TimedQuizRound.h"

namespace kalvo {

activityTs_quiz::activityTs_quiz() : Activity("Activities/timedquiz/TimedQuizSkin.qml") {
    connect(this, &ScreenObject::retired, this, [this] { m_round.reset(); });
}

void activityTs_quiz::initView() {
    auto round = makeScreen<TimedQuizRound>();
    connect(round.get(), &TimedQuizRound::againPressed, this, &activityTs_quiz::initView);
    connect(round.get(), &TimedQuizRound::exitPressed, this, &Activity::close);
    m_round = std::move(round);
    emit changed();
}

}  // namespace kalvo
