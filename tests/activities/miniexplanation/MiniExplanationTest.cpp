#include "activities/ShownMovie.h"
#include "core/AppRoot.h"
#include "core/SharedData.h"
#include "core/views/ViewInterfaces.h"
#include "support/Test.h"

namespace kalvo::test {
namespace {

using site::Fault;

const miniexpObj series{"s07", "series.swf", "series.swf", "直列接続の電圧"};
const miniexpObj parallel{"s07", "para_fpllel_fp.swf", "", "並列接続の電流"};

class MiniExplanation : public testing::Test {
protected:
    void SetUp() override {
        app.start();
        SharedData::setStorage(app.site.contentBase());
        SharedData::setReturnPage("Faq");
    }

    void open(const QList<miniexpObj>& items, const QString& view = "Activity_MiniExplanation_scene") {
        app.site.clearRequests();
        app.root().fActivityView->miniexpItemArray = items;
        app.changeView(view);
    }
    QString requests() const { return requestedBelow(app, "/mini_explanation/").join(' '); }

    SiteDriver app;
};

TEST_F(MiniExplanation, ShowsTheItemChosenFromTheList) {
    for (const char* view : {"Activity_MiniExplanation_scene", "Activity_MiniExplanation"}) {
        open({series, parallel}, view);
        EXPECT_EQ(app.text("title_txt"), "ミニ解説");
        app.saveScreens("activities/mini-list");
        app.advance(5000);
        app.tap("win_list_mc/bClose");
        app.tap("open_list_btn");

        app.tap("win_list_btn2");
        EXPECT_EQ(requests(), "text/undefined_text.swf? img/parallel.swf?");
        app.tap("win_text_mc/bClose");
        EXPECT_FALSE(app.isShown("win_text_mc"));
        app.saveScreen("activities/mini-image-only");
        app.tap("open_text_btn");
        EXPECT_TRUE(app.isShown("win_text_mc"));

        app.tap("open_list_btn");
        app.saveScreen("activities/mini-list-over-item");
        app.tap("win_list_btn1");
        app.advance(5000);
        EXPECT_EQ(app.text("title_txt"), series.name);
        EXPECT_FALSE(app.isShown("win_list_mc") || app.isShown("loadCheckGroup"));
        EXPECT_NEAR(app.rect("TargetImg_sp/movie").width(), app.rect("TargetImg_sp").width() - 10, 1);
        app.saveScreens("activities/mini-item");
        app.resize(phoneSize.transposed());
        app.saveScreen("activities/mini-item-portrait");
        app.resize(tabletSize);

        app.tap("titleBar_mc/bClose");
        EXPECT_TRUE(app.isShown("fFaqView"));
    }
}

TEST_F(MiniExplanation, ALongListScrollsToItsLastItem) {
    open(QList<miniexpObj>(24, series) << parallel);
    app.scrollTo("win_list_btn25");
    app.tap("win_list_btn25");
    EXPECT_EQ(app.text("title_txt"), parallel.name);
}

TEST_F(MiniExplanation, AScenesOnlyItemIsAskedForAgainUntilItArrives) {
    app.site.fail(Fault::errorStatus, {.path = "/img/"});
    open({series});
    EXPECT_TRUE(app.isShown("loadCheckGroup"));
    EXPECT_FALSE(app.property("open_list_btn", "enabled").toBool());

    app.site.clearFaults();
    app.site.clearRequests();
    app.advance(4999);
    EXPECT_EQ(requests(), "");
    app.advance(20'000);
    EXPECT_EQ(requests(), "text/series.swf? img/series.swf?");
    EXPECT_TRUE(shownMovie(app, "TargetImg_sp/movie"));
}

TEST_F(MiniExplanation, ALoadThatMakesHeadwayIsNotStartedOver) {
    app.site.fail(Fault::delayed, {.path = "/img/"});
    open({series});
    app.advance(9000);
    app.site.release();
    app.advance(20'000);
    EXPECT_EQ(requests(), "text/series.swf? img/series.swf?");
    EXPECT_TRUE(shownMovie(app, "TargetImg_sp/movie"));
}

TEST_F(MiniExplanation, LeavingEndsTheAttempts) {
    app.site.fail(Fault::unanswered, {.path = "/text/"});
    open({series});
    app.advance(5000);
    app.tap("titleBar_mc/bClose");
    app.advance(20'000);
    EXPECT_EQ(requests(), "text/series.swf? text/series.swf?");
    EXPECT_TRUE(app.isShown("fFaqView"));
}

TEST_F(MiniExplanation, AFileThatIsNoMovieClosesIt) {
    for (const char* folder : {"/img/", "/text/"}) {
        app.site.fail(Fault::garbage, {.path = folder});
        open({series});
        EXPECT_TRUE(app.isShown("fFaqView")) << folder;
    }
}

}  // namespace
}  // namespace kalvo::test
