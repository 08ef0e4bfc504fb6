#include "movie/ArtworkTimeline.h"
#include "support/ManualClock.h"
#include "support/Test.h"

namespace kalvo::test {
namespace {

using Frames = std::vector<int>;

struct Watcher : QObject {
    explicit Watcher(Timeline& timeline) : timeline(timeline) {}
    void see() { frames.push_back(timeline.currentFrame()); }

    Timeline& timeline;
    Frames frames;
};

struct TimelineTest : testing::Test {
    template <typename Listener>
    void listenOnce(Listener listener) {
        QObject::connect(&timeline, &Timeline::frameConstructed, &timeline, listener,
                         Qt::SingleShotConnection);
    }

    ManualClock clock;
    ArtworkTimeline timeline{5, {{"middle", 3}}};
    Watcher watcher{timeline};
};

TEST_F(TimelineTest, KeepsTwelveFramesASecondWithoutDrift) {
    ArtworkTimeline lesson(20'000);
    lesson.play();
    clock.advance(20 * 60 * 1000);
    EXPECT_EQ(lesson.currentFrame(), 14'401);
}

TEST_F(TimelineTest, AnnouncesJumpsAtOnceAndEveryTickPlayingOrNot) {
    timeline.addFrameListener(&watcher, &Watcher::see);
    timeline.addFrameListener(&watcher, &Watcher::see);

    timeline.gotoAndStop("middle");
    EXPECT_FALSE(timeline.gotoAndPlay("nowhere"));
    EXPECT_EQ(watcher.frames, Frames{3});
    clock.advance(170);
    timeline.gotoAndPlay(99);
    clock.advance(170);
    EXPECT_EQ(watcher.frames, (Frames{3, 3, 3, 5, 1, 2}));
}

TEST_F(TimelineTest, AListenerAddedDuringADeliveryWaitsForTheNext) {
    listenOnce([&] {
        timeline.stop();
        timeline.addFrameListener(&watcher, &Watcher::see);
    });
    timeline.gotoAndPlay(4);
    EXPECT_EQ(watcher.frames, Frames{});
    clock.advance(84);
    EXPECT_EQ(watcher.frames, Frames{4});
}

TEST_F(TimelineTest, AnActionRunsOnceOnEntryUnlessAListenerJumpedAway) {
    for (int frame = 1; frame <= 5; ++frame)
        timeline.setAction(frame, [&] { watcher.see(); });
    timeline.stopAt(5);

    listenOnce([&] { timeline.gotoAndPlay(3); });
    timeline.gotoAndPlay(2);
    clock.advance(1000);
    EXPECT_EQ(watcher.frames, (Frames{3, 4}));
    EXPECT_EQ(timeline.currentFrame(), 5);
}

TEST_F(TimelineTest, TheTickerSleepsWhenNothingPlaysOrListens) {
    timeline.gotoAndStop(2);
    EXPECT_EQ(clock.alarmCount(), 0);

    timeline.addFrameListener(&watcher, &Watcher::see);
    clock.advance(84);
    timeline.removeFrameListener(&watcher, &Watcher::see);
    clock.advance(84);
    EXPECT_EQ(clock.alarmCount(), 0);

    auto* doomed = new ArtworkTimeline(3);
    doomed->setAction(2, [] { FAIL() << "ran on a deleted timeline"; });
    QObject::connect(doomed, &Timeline::frameConstructed, [doomed] { delete doomed; });
    doomed->play();
    clock.advance(84);
    EXPECT_EQ(clock.alarmCount(), 0);
}

}  // namespace
}  // namespace kalvo::test
