#include "core/AppRoot.h"
#include "core/bars/ControlBars.h"
#include "support/Test.h"
#include "support/driver/AppDriver.h"

namespace kalvo::test {

class BarsTest : public testing::Test {
protected:
    void SetUp() override {
        app.settings.timesliderShowMode = true;
        app.start();
        app.changeView("Cover");
        bars().timecontroller.setVisible(true);
        const auto note = [this](auto& bar, auto signal, const char* name) {
            QObject::connect(&bar, signal, [this, name] { events << name; });
        };
        note(bars().playcontroller, &PlayController::playRequested, "play");
        note(bars().playcontroller, &PlayController::pauseRequested, "pause");
        note(bars().scenecontroller, &SceneController::next, "next");
        note(bars().scenecontroller, &SceneController::prev, "prev");
        note(bars(), &ControlBars::showControls, "showControls");
    }

    ControlBars& bars() { return *app.root().bars; }
    bool barsShown() { return app.isShown("activitycontroller/base") && app.isShown("nextBtn"); }

    QStringList events;
    AppDriver app;
};

TEST_F(BarsTest, ButtonsSendTheirEventsAndTheActivityBarSendsNone) {
    app.saveScreens("core/bars");
    for (const char* button : {"pauseBtn", "playBtn", "prevBtn", "nextBtn", "controls/exitBtn"})
        app.tap(button);
    EXPECT_EQ(events.join(' '), "pause play prev next");
}

TEST_F(BarsTest, HideThreeSecondsAfterTheLastThumbAction) {
    app.advance(1999);
    EXPECT_TRUE(barsShown());
    app.advance(1000);
    EXPECT_FALSE(barsShown());
    EXPECT_TRUE(app.isShown("timeSlider"));

    app.drag(app.reach("timeSlider/thumb"), app.rect("timeSlider").center());
    EXPECT_EQ(bars().timecontroller.value(), 50);
    EXPECT_EQ(events.first(), "pause");
    EXPECT_EQ(events.last(), "play");
    EXPECT_EQ(events.count("showControls"), 1);
    app.advance(2999);
    EXPECT_TRUE(barsShown());

    app.advance(101);  // a request during the fade is dropped
    app.tap("timeSlider/thumb");
    app.advance(1000);
    EXPECT_FALSE(barsShown());
}

TEST_F(BarsTest, TheCoverLocksTheThumb) {
    const QPointF thumb = app.reach("timeSlider/thumb");
    bars().timecontroller.setCovered(true);
    EXPECT_ANY_THROW(app.reach("timeSlider/thumb"));
    app.drag(thumb, thumb + QPointF(300, 0));
    EXPECT_TRUE(events.isEmpty());
}

}  // namespace kalvo::test
