#include "activities/host/FrameStepper.h"
#include "activities/host/fActivityView.h"
#include "core/AppRoot.h"
#include "movie/ArtworkTimeline.h"
#include "support/Test.h"
#include "support/driver/SiteDriver.h"

namespace kalvo::test {
namespace {

class ActivityHost : public testing::Test {
protected:
    void SetUp() override {
        app.start();
        app.launch("test_fixed");
    }
    fActivityView& host() const { return *static_cast<fActivityView*>(app.root().fActivityView); }

    SiteDriver app;
};

TEST_F(ActivityHost, ReleasesAnActivityThatIsReplacedOrLeft) {
    for (const char* view : {"Activity_QTI", "Activity_QTP", "Activity_MiniExplanation_scene", "Faq"}) {
        const QPointer<Activity> before =
            host().activityMain() ? host().activityMain() : host().activitySub();
        ASSERT_TRUE(before);
        app.changeView(view);
        EXPECT_FALSE(before) << view;
    }
}

TEST_F(ActivityHost, AnUnknownModeChangesNothing) {
    app.tap("bNext");
    host().setScreenSize("Unknown");
    app.settle();
    EXPECT_EQ(app.text("qti_currentQue_txt"), "2 問目");
}

TEST_F(ActivityHost, TheZoomedTestAlwaysCoversTheWindowAndTheNextModeIsUnzoomed) {
    const QRectF window({}, tabletSize);
    app.pinch({400, 300}, 2);
    EXPECT_NEAR(app.rect("activityMain").width(), 2048, 1);
    app.drag({20, 40}, {1000, 760});
    EXPECT_EQ(app.rect("activityMain").topLeft(), window.topLeft());
    for (int drags = 0; drags < 2; ++drags)
        app.drag({1000, 760}, {20, 40});
    EXPECT_EQ(app.rect("activityMain").bottomRight(), window.bottomRight());
    app.tap("bNext");
    EXPECT_EQ(app.text("qti_currentQue_txt"), "2 問目");

    app.changeView("Activity_QTP");
    app.pinch({700, 300}, 2);
    EXPECT_EQ(app.rect("activityMain"), window);
}

TEST_F(ActivityHost, AMainModeIsNeverLeftUnderAMiniExplanation) {
    app.changeView("Activity_MiniExplanation_sub");
    EXPECT_FALSE(app.isShown("activityMain"));
    app.changeView("Activity_QTI");
    app.tap("bNext");
}

TEST(FrameStepper, ArrivesOnceAndLetsStepsChain) {
    ManualClock clock;
    ArtworkTimeline timeline(14);
    FrameStepper stepper;
    QList<int> arrivals;
    const auto note = [&] { arrivals << timeline.currentFrame(); };

    stepper.frameControl(timeline, 99, note);
    clock.advance(3000);
    stepper.frameControl(timeline, 4, [&] {
        note();
        stepper.frameControl(timeline, 14, note);
    });
    clock.advance(3000);
    EXPECT_EQ(arrivals, (QList{4, 14}));
    EXPECT_EQ(timeline.currentFrame(), 14);

    timeline.play();
    stepper.frameControl(timeline, 0, note);
    EXPECT_FALSE(timeline.isPlaying());
    EXPECT_EQ(arrivals.size(), 2);
}

}  // namespace
}  // namespace kalvo::test
