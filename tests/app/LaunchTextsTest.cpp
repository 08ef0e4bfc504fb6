#include "app/launch/LaunchTexts.h"

#include "support/Test.h"

namespace kalvo::test {

TEST(LaunchTexts, TheLoginHandOffCarriesALaunchTextAndPerhapsAnLmsId) {
    EXPECT_EQ(LoginHandoff::read("s@e@u?0@1@2@3@4@5@K1@more").launchText, "u?0@1@2@3@4@5");
    EXPECT_EQ(LoginHandoff::read("s@e@u?0@1@2@3@4@5@K1@more").lmsId, "K1");
    EXPECT_EQ(LoginHandoff::read("s@e@u?0@1@2@3@4@5").lmsId, "");
}

}  // namespace kalvo::test
