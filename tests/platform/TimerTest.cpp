#include "platform/Timer.h"

#include "support/Headless.h"
#include "support/ManualClock.h"
#include "support/Test.h"

namespace kalvo::test {

TEST(Timer, RepeatsOnItsGridUpToItsCount) {
    ManualClock clock;
    Timer timer;
    std::vector<std::pair<int, qint64>> ticks;
    const auto note = [&](int count) { ticks.emplace_back(count, clock.elapsedMs()); };
    timer.startRepeating(100, note, 4);
    clock.jump(130);  // late, but within the next interval
    clock.advance(70);
    clock.jump(1000);  // slept through several ticks
    clock.advance(5000);
    EXPECT_EQ(ticks, (decltype(ticks){{1, 130}, {2, 200}, {3, 1200}, {4, 1300}}));
    EXPECT_FALSE(timer.isRunning());
}

TEST(Timer, EndsWithItsOwnerAlsoFromInsideItsCallback) {
    ManualClock clock;
    auto timer = std::make_unique<Timer>();
    int calls = 0;
    timer->startRepeating(10, [&](int) {
        timer.reset();
        ++calls;
    });
    clock.advance(100);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(clock.alarmCount(), 0);
}

TEST(Timer, OnTheSystemClockARestartReplacesWhatWasPending) {
    Timer timer;
    QString rung;
    timer.startOnce(0, [&] { rung += "first"; });
    timer.startOnce(1, [&] { rung += "second"; });
    ASSERT_TRUE(waitUntil([&] { return !rung.isEmpty(); }));
    EXPECT_EQ(rung, "second");
}

}  // namespace kalvo::test
