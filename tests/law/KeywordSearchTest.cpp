#include "core/AppRoot.h"
#include "core/views/ViewInterfaces.h"
#include "stage/web/WebView.h"
#include "support/Test.h"
#include "support/driver/SiteDriver.h"

namespace kalvo::test {

TEST(KeywordSearch, ShowsThePageBelowTheHeaderOnceItHasLoaded) {
    SiteDriver app;
    WebPage page(app, "onlineSwv");
    app.device = {.osText = "Windows 10", .screenPixels = {1920, 1080}};
    app.start();
    app.site.fail(site::Fault::delayed, {.path = "keyword_search_mobile", .nth = 1});
    app.launch("keyword_search");
    app.waitFor([&] { return app.site.heldCount() == 1; });
    EXPECT_FALSE(app.isShown("onlineSwv"));
    app.site.release();
    app.waitFor([&] { return app.isShown("onlineSwv"); }, "the page");
    EXPECT_EQ(app.rect("onlineSwv"), QRectF(0, 78, 1024, 690));

    page.evaluate("field.value = 'でんりょく'; field.dispatchEvent(new Event('input'))");
    EXPECT_EQ(page.text("#count"), "4 件");
    page.waitForPaint();
    app.saveScreen("law/keywords");
    app.resize(phoneSize);
    EXPECT_EQ(app.rect("onlineSwv"), QRectF(0, 78, 844, 312));
    page.waitForPaint();
    app.saveScreen("law/keywords-phone");

    app.tap("bClose");
    app.resize(tabletSize);
    EXPECT_TRUE(app.root().header_swv->isVisible());
    EXPECT_FALSE(app.isShown("onlineSwv"));

    app.launch("keyword_search");
    app.waitFor([&] { return app.isShown("onlineSwv"); }, "the page again");
    EXPECT_EQ(page.text("#count"), "28 件");
}

TEST(KeywordSearch, StaysHiddenWhenTheLoadFailsOrEndsAfterTheClose) {
    SiteDriver app;
    app.start();
    QList<bool> loads;
    QObject::connect(app.root().onlineSwv, &WebView::loadFinished,
                     [&](bool succeeded) { loads << succeeded; });

    app.site.fail(site::Fault::errorStatus, {.path = "keyword_search_mobile"});
    app.launch("keyword_search");
    app.waitFor([&] { return loads.contains(false); }, "the failure");
    EXPECT_FALSE(app.isShown("onlineSwv"));
    app.tap("bClose");

    app.site.clearFaults();
    app.site.fail(site::Fault::delayed, {.path = "keyword_search_mobile"});
    app.launch("keyword_search");
    app.waitFor([&] { return app.site.heldCount() == 1; });
    app.tap("bClose");
    app.site.release();
    app.waitFor([&] { return loads.contains(true); }, "the late page");
    EXPECT_FALSE(app.isShown("onlineSwv"));
}

// The engine shows handles on a word held under a finger and on the caret of a field with text
// that is touched again. They must neither crash the app nor stay behind once the page closes.
TEST(KeywordSearch, ClosesUnderTheHandlesOfATouchSelectionOrOfACaret) {
    SiteDriver app;
    WebPage page(app, "onlineSwv");
    app.start();
    const std::pair<const char*, std::function<void()>> touches[] = {
        {"a word held", [&] { page.hold("article p"); }},
        {"a field touched twice",
         [&] {
             page.evaluate("field.value = 'でんりょく'; field.dispatchEvent(new Event('input'))");
             page.tap("#words");
             page.tap("#words");
         }},
    };
    int pictures = 0;
    for (const auto& [name, touch] : touches) {
        SCOPED_TRACE(name);
        app.launch("keyword_search");
        app.waitFor([&] { return app.isShown("onlineSwv"); }, "the page");
        touch();
        app.waitFor([&] { return app.isShown("onlineSwv/touchHandle"); }, "the handles");
        app.saveScreen(QString("law/keyword-search-handles-%1").arg(++pictures));
        app.tap("bClose");
        app.resize(phoneSize);
        app.resize(tabletSize);
        EXPECT_FALSE(app.isShown("onlineSwv/touchHandle"));
    }
    app.launch("keyword_search");
    app.waitFor([&] { return app.isShown("onlineSwv"); }, "the page again");
    EXPECT_EQ(page.text("#count"), "28 件");
}

}  // namespace kalvo::test
