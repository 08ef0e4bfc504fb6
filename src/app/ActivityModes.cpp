#include "app/ActivityModes.h"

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

        // Law

        // Simulators
    };
}

}  // namespace kalvo
