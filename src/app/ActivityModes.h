#pragma once

#include "activities/host/fActivityView.h"

namespace kalvo {

// Which activity each mode of the host makes.
fActivityView::Factories activityModes();

}  // namespace kalvo
