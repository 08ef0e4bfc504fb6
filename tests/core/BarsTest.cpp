#include <QQuickItem>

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

TEST_F(BarsTest, TheSliderShowsItsStates) {
    // The thumb's face at its centre and its border at its left edge.
    const auto thumbLook = [this] {
        const QRectF thumb = app.rect("timeSlider/thumb");
        const QImage picture = app.grab();
        return QColor(picture.pixel(thumb.center().toPoint())).name() + ' ' +
               QColor(picture.pixel(QPointF(thumb.left() + 1, thumb.center().y()).toPoint())).name();
    };
    const QRectF slider = app.rect("timeSlider");
    EXPECT_EQ(app.rect("timeSlider/track"),
              QRectF(slider.left(), slider.center().y() - 8, slider.width(), 16));
    EXPECT_EQ(thumbLook(), "#ffffff #ffffff");
    app.hover(app.reach("timeSlider/thumb"));
    EXPECT_EQ(thumbLook(), "#e5e5e5 #7d7d7d");
    app.press(app.reach("timeSlider/thumb"));
    EXPECT_EQ(thumbLook(), "#999999 #555555");
    app.release(app.reach("timeSlider/thumb"));

    app.item("timeSlider")->setEnabled(false);
    app.settle();
    EXPECT_EQ(app.rect("timeSlider/track"), QRectF(slider.topLeft(), QSizeF(100, slider.height())));
    EXPECT_EQ(app.rect("timeSlider/thumb").height(), slider.height());
}

TEST_F(BarsTest, TheCoverLocksTheThumb) {
    const QPointF thumb = app.reach("timeSlider/thumb");
    bars().timecontroller.setCovered(true);
    EXPECT_ANY_THROW(app.reach("timeSlider/thumb"));
    app.drag(thumb, thumb + QPointF(300, 0));
    EXPECT_TRUE(events.isEmpty());
}

}  // namespace kalvo::test
