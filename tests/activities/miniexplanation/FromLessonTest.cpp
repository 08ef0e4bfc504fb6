#include "activities/ShownMovie.h"
#include "core/AppRoot.h"
#include "player/fPresentView.h"
#include "support/Test.h"

namespace kalvo::test {
namespace {

// The ways from a playing lesson to a mini explanation, and back.
class FromLesson : public testing::Test {
protected:
    static fPresentView& player() { return fPresentView::instance(); }

    void expectPausedLesson(int scene) {
        app.advance(30'000);
        EXPECT_TRUE(app.isShown("control/tabOpen_btn") || app.isShown("control/tabClose_btn"));
        EXPECT_FALSE(player().overlay().playStopFlag());
        EXPECT_EQ(player().currentSceneNum(), scene);
    }

    SiteDriver app;
};

TEST_F(FromLesson, AKeywordOfTheTrainerLeavesTheTrainerAsItWas) {
    app.start();
    app.launch("ktkk_010101");
    app.advance(2000);
    for (const char* control : {"control/tabOpen_btn", "qtpSimulatorBtn", "activityMain/bNext", "answer/n1",
                                "bMark", "t5", "s5/step1", "t4"})
        app.tap(control);
    app.saveScreens("activities/trainer-keywords");
    app.site.clearRequests();

    app.tap("keyword2");
    EXPECT_EQ(app.text("title_txt"), "コンダクタンス");
    EXPECT_FALSE(app.isShown("t4") || app.property("open_list_btn", "enabled").toBool());
    app.advance(10'000);
    app.tap("titleBar_mc/bClose");
    EXPECT_EQ(requestedBelow(app, "/learningactivity/").join(' '),
              "mini_explanation/text/conductance.swf? mini_explanation/img/undefined_img.swf?");

    EXPECT_TRUE(app.isShown("s4"));
    EXPECT_FALSE(shownMovie(app, "s5/movie")->child("step1")->isVisible());
    app.tap("t1");
    EXPECT_EQ(app.text("t1"), "問題 3");
    EXPECT_TRUE(app.isShown("s1/mark") && app.property("answer/n1", "chosen").toBool());
    app.tap("bQuit");
    expectPausedLesson(0);
}

TEST_F(FromLesson, TheMascotOpensTheScenesItemOrItsList) {
    app.start();
    app.launch("ktkk_010101");
    app.advance(13'000);
    int scene = player().currentSceneNum();
    app.tap("koutan_robo_mc");
    EXPECT_EQ(app.text("title_txt"), "電気の量と単位");
    EXPECT_TRUE(shownMovie(app, "TargetImg_sp/movie"));
    app.tap("titleBar_mc/bClose");
    expectPausedLesson(scene);

    player().overlay().playStopBtn_toggle();
    app.advance(44'000);
    scene = player().currentSceneNum();
    app.tap("koutan_robo_mc");
    app.tap("win_list_btn2");
    EXPECT_EQ(app.text("title_txt"), "並列接続の電流");
    app.tap("titleBar_mc/bClose");
    expectPausedLesson(scene);
}

TEST_F(FromLesson, TheLastSceneListsEvenASingleItem) {
    app.start();
    app.launch("ktkk_010105");
    app.advance(86'000);
    ASSERT_TRUE(player().isOnLastScene());
    app.root().fActivityView->miniexpItemArray.resize(1);
    app.tap("koutan_robo_mc");
    app.tap("win_list_btn1");
    EXPECT_EQ(app.text("title_txt"), "コンセントの100V");
}

}  // namespace
}  // namespace kalvo::test
