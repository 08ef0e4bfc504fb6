#include "app/ActivityModes.h"

#include "activities/ddquiz/DDQuiz.h"
#include "activities/keywordcheck/activitykeywordQuiz.h"
#include "activities/miniexplanation/activityMiniExplanation.h"
#include "activities/puzzle/activityPuzzle.h"
#include "activities/scoredtest/activityQti.h"
#include "activities/timedquiz/activityTs_quiz.h"
#include "activities/trainer/activityQtp.h"
#include "law/keywords/activityKeywordSearch.h"
#include "law/search/activityHoukiSearch.h"
#include "law/study/activityLaw.h"
#include "simulators/calculation/activityCalculateSim.h"
#include "simulators/network/activityLoCase_network.h"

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
        {"QTI", make<activityQti>},
        {"QTP", make<activityQtp, false>},
        {"QTP_SCO", make<activityQtp, true>},
        {"MiniExplanation", make<activityMiniExplanation>},

        // Quizzes
        {"Ts_Quiz", make<activityTs_quiz>},
        {"DDQuiz", make<DDQuiz>},
        {"Puzzle", make<activityPuzzle>},
        {"KeywordQuiz", make<activitykeywordQuiz>},

        // Law
        {"Law", make<activityLaw>},
        {"HoukiSearch", make<activityHoukiSearch>},
        {"KeywordSearch", make<activityKeywordSearch>},

        // Simulators
        {"CalculateSim", make<activityCalculateSim>},
        {"LoCase_network", make<activityLoCase_network>},
    };
}

}  // namespace kalvo
