#include "player/fPresentView.h"
#include "player/playback/LessonPlayback.h"
#include "support/Test.h"
#include "support/driver/SiteDriver.h"

namespace kalvo::test {

// The portal's page lives on behind a lesson, and can call the app at any time.
class InterruptedLesson : public testing::Test {
protected:
    void SetUp() override {
        app.start();
        app.launch("ktkk_010101");
    }

    static fPresentView& player() { return fPresentView::instance(); }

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
