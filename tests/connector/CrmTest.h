#pragma once

#include "platform/Http.h"
#include "site/Site.h"
#include "support/Headless.h"
#include "support/ManualClock.h"
#include "support/Test.h"

namespace kalvo::test {

// A practice site to call over real HTTP.
class CrmTest : public testing::Test {
protected:
    void settle() {
        ASSERT_TRUE(waitUntil([&] { return HttpCall::pendingCount() == site.heldCount(); }));
    }

    ManualClock clock;
    site::Site site{buildPath("sample")};
};

}  // namespace kalvo::test
