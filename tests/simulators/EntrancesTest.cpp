#include <QQuickItem>

#include "support/Test.h"
#include "support/driver/SiteDriver.h"

namespace kalvo::test {

TEST(SimulatorEntrances, TheCourseMenuOpensTheNetworkSimulatorAndGetsTheLearnerBack) {
    SiteDriver app;
    app.settings.qtiSwfMode = true;
    app.start();
    app.tap("row_section_2");
    app.tap("row_sco_network");
    EXPECT_TRUE(app.isShown("iService"));
    app.tap("bClose");
    EXPECT_TRUE(app.isShown("fMenuView"));
}

TEST(SimulatorEntrances, EachSampleLessonOpensItsCalculationSimulatorAndGetsTheLearnerBack) {
    for (const char* lesson : {"ktkk_010101", "ktkk_010105"}) {
        SiteDriver app;
        app.start();
        app.launch(lesson);
        app.advance(3000);
        if (app.isShown("control/tabOpen_btn"))
            app.tap("control/tabOpen_btn");
        app.tap("sceneUI/simulatorBtn");
        EXPECT_TRUE(app.item("answer_btn")->isEnabled()) << lesson;
        app.tap("titleBar_mc/bClose");
        EXPECT_TRUE(app.isShown("sceneUI")) << lesson;
    }
}

}  // namespace kalvo::test
