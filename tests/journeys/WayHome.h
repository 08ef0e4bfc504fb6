#pragma once

#include "support/driver/AppDriver.h"

namespace kalvo::test {

// Whether the portal, or the menu with its list, has the screen to itself.
bool isHome(const AppDriver& app);

// Gets there as a learner would: by the closing controls within reach, and by waiting where there
// is none. Throws DriverError at a dead end.
void goHome(AppDriver& app);

}  // namespace kalvo::test
