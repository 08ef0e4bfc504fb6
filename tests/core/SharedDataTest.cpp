#include "core/SharedData.h"

#include "support/ManualClock.h"
#include "support/Test.h"

namespace kalvo::test {

TEST(SharedData, TheOriginCountsWhenTheBaseIsSetAndTheDevelopmentServerWhenItIsRead) {
    const Settings defaults;
    SharedData::start(defaults);
    EXPECT_EQ(SharedData::contentAddress("/a.xml"), "app:/a.xml");
    const std::pair<const char*, QString> cases[] = {{"honban", defaults.honbanContentsPath},
                                                     {"sandbox", defaults.sandboxContentsPath},
                                                     {"other", "given"}};
    for (const auto& [origin, base] : cases) {
        SharedData::settings().contentsPathOrigin = origin;
        SharedData::setStorage("given");
        SharedData::settings().contentsPathOrigin = "sandbox";
        EXPECT_EQ(SharedData::getStorage(), base);
    }
    SharedData::settings().debugLocalhost = true;
    EXPECT_EQ(SharedData::getStorage(), defaults.devLocalhostContentsPath);
}

TEST(SharedData, AForcedLevelOverridesTheLessons) {
    SharedData::start({.forceLevelOfDifficulty = "B"});
    SharedData::setLevelofdifficulty("C");
    EXPECT_EQ(SharedData::getLevelofdifficulty(), "B");
}

TEST(SharedData, TheLearningTimerLeavesOutOnlyWhatARestartSkips) {
    ManualClock clock;
    SharedData::start({});
    clock.advance(700);
    SharedData::startLearningTimer();
    clock.advance(4000);
    SharedData::pauseLearningTimer();
    clock.advance(10'000);
    SharedData::restartLearningTimer();
    clock.advance(2500);
    EXPECT_EQ(SharedData::getLearningTimer(), "6.5");
    SharedData::pauseLearningTimer();
    clock.advance(1500);
    EXPECT_EQ(SharedData::getLearningTimer(), "8");
}

}  // namespace kalvo::test
