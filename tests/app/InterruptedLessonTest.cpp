#include "player/fPresentView.h"
#include "player/playback/LessonPlayback.h"
#include "support/Test.h"
#include "support/driver/SiteDriver.h"

namespace kalvo::test {

// The portal's page lives on behind a lesson, and can call the app at any time. The learner may also
// leave the app for another and come back.
class InterruptedLesson : public testing::Test {
protected:
    void SetUp() override {
        app.start();
        app.launch("ktkk_010101");
    }

    static fPresentView& player() { return fPresentView::instance(); }
    static int frame() { return player().playback()->currentFrame(); }
    static bool isPlaying() { return player().overlay().playStopFlag(); }
    void openControls() {
        if (!player().sliderFlag())
            app.tap("control/tabOpen_btn");
    }

    SiteDriver app;
};

TEST_F(InterruptedLesson, WaitsSilentlyAndComesBackWithItsWayOut) {
    const std::function<void()> interruptions[] = {
        [&] { app.launch("chg_mail"); }, [&] { app.launch("graph"); },
        [&] { app.callBack("setMenuManifest", "section1_imsmanifest.xml"); }};
    for (const auto& interrupt : interruptions) {
        player().resumeLesson();
        app.advance(2000);
        const int frame = player().playback()->currentFrame();
        interrupt();
        app.advance(2000);
        app.callBack("showPresentView");
        EXPECT_TRUE(app.isShown("fPresentView"));
        EXPECT_EQ(player().playback()->currentFrame(), frame);
    }
    app.tap("control/tabOpen_btn");
    app.tap("sceneUI/exitBtn");
    ASSERT_EQ(app.site.rows("Scorm_log__c").size(), 1);
    EXPECT_EQ(app.site.rows("Scorm_log__c")[0]["Data2__c"], "ktkk_010101");
}

// The narration, the effects and the time bar stand still in the background, whose time is no study time.
TEST_F(InterruptedLesson, StandsStillInTheBackgroundAndPlaysOnWhenTheAppComesBack) {
    // The first scene cannot be paused.
    app.advance(1000);
    openControls();
    app.tap("sceneUI/nextBtn");
    app.advance(1000);
    openControls();
    ASSERT_TRUE(app.isShown("timeSlider"));
    const int playedTo = frame();
    const double position = app.property("timeSlider", "value").toDouble();
    app.setActive(false);
    const QImage paused = app.grab();
    app.advance(30'000);
    EXPECT_EQ(app.sound.playingCount(), 0);
    EXPECT_FALSE(isPlaying());
    EXPECT_EQ(frame(), playedTo);
    EXPECT_EQ(app.property("timeSlider", "value").toDouble(), position);
    EXPECT_EQ(app.grab(), paused);

    app.setActive(true);
    app.advance(1000);
    EXPECT_EQ(app.sound.playingCount(), 1);
    EXPECT_NEAR(frame(), playedTo + 12, 1);
    EXPECT_GT(app.property("timeSlider", "value").toDouble(), position);

    // Also a lesson that the learner had paused plays again.
    openControls();
    app.tap("sceneUI/playStopBtn");
    ASSERT_FALSE(isPlaying());
    app.setActive(false);
    app.setActive(true);
    EXPECT_TRUE(isPlaying());
    app.advance(1000);
    openControls();
    app.tap("sceneUI/exitBtn");
    ASSERT_EQ(app.site.rows("Scorm_log__c").size(), 1);
    EXPECT_TRUE(app.site.rows("Scorm_log__c")[0]["Data5__c"].endsWith(",4,null,browsed,null"))
        << app.site.rows("Scorm_log__c")[0]["Data5__c"];
}

TEST_F(InterruptedLesson, EndsWithTheNextLaunchSoThatItIsNotFiledUnderThatItem) {
    app.advance(2000);
    app.launchDirect("network");
    app.tap("bClose");
    app.callBack("showPresentView");
    EXPECT_TRUE(app.isShown("header_swv"));
    EXPECT_EQ(player().playback(), nullptr);
}

TEST_F(InterruptedLesson, ThatNeverArrivesDoesNotCloseWhatWasLaunchedAfterIt) {
    app.site.fail(site::Fault::delayed, {.path = "ktkk_010105.swf"});
    app.launch("ktkk_010105");
    app.launchDirect("network");
    app.advance(45'000);
    EXPECT_TRUE(app.isShown("fActivityView"));
}

}  // namespace kalvo::test
