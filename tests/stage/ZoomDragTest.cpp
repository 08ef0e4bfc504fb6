#include "stage/ZoomDrag.h"

#include "core/AppRoot.h"
#include "stage/RootInput.h"
#include "support/Test.h"
#include "support/driver/AppDriver.h"

namespace kalvo::test {

class ZoomDragTest : public testing::Test {
protected:
    void SetUp() override {
        app.start();
        app.changeView("Faq");
        zoom = new ZoomDrag(
            *app.root().input, 3, [](double) { return QRectF(-500, -400, 500, 400); }, &app.root());
        zoom->addGestureEvent();
    }

    AppDriver app;
    ZoomDrag* zoom = nullptr;
};

TEST_F(ZoomDragTest, RefusesAStepPastTheLimitAndResetsOnAnyStepInwards) {
    const std::pair<double, double> steps[] = {{2, 2}, {1.6, 2}, {1.5, 3}, {0.99, 1}, {2, 2}};
    for (const auto& [factor, scale] : steps) {
        emit app.root().input->zoomGesture(factor);
        EXPECT_EQ(zoom->scale(), scale) << factor;
    }
    EXPECT_EQ(zoom->position(), QPointF(-300, -225));
}

TEST_F(ZoomDragTest, FingersZoomDragAndResetWithoutTappingWhatTheyTouch) {
    const QPointF button = app.reach("portalBtn");
    app.drag({100, 300}, {50, 200});
    EXPECT_EQ(zoom->position(), QPointF());

    app.pinch(button + QPointF(60, 0), 1.5);
    EXPECT_DOUBLE_EQ(zoom->scale(), 1.5);
    app.drag(button, button + QPointF(30, 0));
    EXPECT_TRUE(app.isShown("fFaqView"));
    app.drag({900, 700}, {10, 100});
    EXPECT_EQ(zoom->position(), QPointF(-500, -400));

    app.tapAt({100, 300});
    app.advance(1000);
    app.tapAt({100, 300});
    EXPECT_DOUBLE_EQ(zoom->scale(), 1.5);
    app.tapAt({102, 300});
    EXPECT_EQ(zoom->scale(), 1);

    zoom->removeGestureEvent();
    app.pinch({200, 300}, 2);
    EXPECT_EQ(zoom->scale(), 1);
}

}  // namespace kalvo::test
