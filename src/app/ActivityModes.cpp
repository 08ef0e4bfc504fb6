#include "app/ActivityModes.h"

#include "activities/ddquiz/DDQuiz.h"
#include "activities/keywordcheck/activitykeywordQuiz.h"
#include "activities/puzzle/activityPuzzle.h"
#include "activities/timedquiz/activityTs_quiz.h"

namespace kalvo {
namespace {

template <typename T, auto... arguments>
ScreenPtr<Activity> make() {
    return makeScreen<T>(arguments...);
}

}  // namespace

fActivityView::Factories activityModes() {
    return {
        // Tests and explanations

        // Quizzes
        {"Ts_Quiz", make<activityTs_quiz>},
        {"DDQuiz", make<DDQuiz>},
        {"Puzzle", make<activityPuzzle>},
        {"KeywordQuiz", make<activitykeywordQuiz>},

        // Law

        // Simulators
    };
}

}  // namespace kalvo
