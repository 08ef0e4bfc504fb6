#include <QFile>

#include "core/AppRoot.h"
#include "core/views/ViewInterfaces.h"
#include "law/search/LawCache.h"
#include "support/Test.h"
#include "support/driver/SiteDriver.h"

namespace kalvo::test {
namespace {

const QString contentFolder = "/learningactivity/houki/egovlawdata/";
constexpr int wiring = 1, wiringRows = 13;
constexpr int terminal = 2, terminalRows = 5;

}  // namespace

class SearchTest : public testing::Test {
protected:
    void open() {
        app.start();
        app.launch("law_search");
    }
    void pick(int law) { app.choose("sampleCB1", law); }
    void search(const QString& text) {
        app.type("taSearchWords", text);
        app.tap("searchBtn");
    }
    int rowCount() { return app.property("sampleDG", "count").toInt(); }
    // The count on show, "-" for none, and the rows in the grid.
    QString found() {
        return (app.isShown("jyouNum") ? app.text("jyouNum") : "-") + '/' + QString::number(rowCount());
    }

    SiteDriver app;
    WebPage page{app, "lawPage"};
};

TEST_F(SearchTest, TwoSearchesNarrowTheRowsAndAreBothMarkedInThePage) {
    open();
    app.saveScreens("law/search-empty");
    EXPECT_EQ(app.rect("lawPage"), QRectF(0, 58 + 355, 1024, 355));
    pick(wiring);
    EXPECT_EQ(found(), "-/13");
    app.saveScreen("law/search-whole-law");
    search(" 検査 ");
    EXPECT_EQ(found(), "5/5");
    search("　");
    EXPECT_EQ(found(), "5/5");
    search("抵抗");
    EXPECT_EQ(found(), "2/2");

    app.tap("item0");
    EXPECT_EQ(page.text("h1"), "第八条（完成検査）");
    EXPECT_EQ(
        page.evaluate("[...new Set([...document.querySelectorAll('mark')].map(m => m.innerText))].join()")
            .toString(),
        "検査,抵抗");
    for (const auto& [size, name] :
         {std::pair{phoneSize, "-phone"}, {portraitSize, "-portrait"}, {tabletSize, ""}}) {
        app.resize(size);
        page.waitForPaint();
        app.saveScreen(QString("law/search") + name);
    }
    app.tap("item1");
    EXPECT_TRUE(page.text("table").contains("一メガオーム"));

    search("ない語句");
    EXPECT_EQ(found(), "0/0");
    page.waitFor("!document.querySelector('main')");
    search("較正");
    EXPECT_EQ(found(), "1/1");
    app.tap("resetBtn");
    EXPECT_EQ(found() + app.text("taSearchWords"), "-/13");

    search("接地");
    pick(terminal);
    EXPECT_EQ(found(), "-/5");
    search("端末機器");
    EXPECT_EQ(found(), "4/4");
    app.tap("bClose");
    EXPECT_TRUE(app.root().header_swv->isVisible());
    EXPECT_FALSE(app.isShown("lawPage"));
}

TEST_F(SearchTest, ALawIsDownloadedOnceAndOnlyWhenItIsWhole) {
    open();
    const auto pickAgain = [this] {
        pick(0);
        pick(wiring);
    };
    for (const auto fault : {site::Fault::errorStatus, site::Fault::cutShort, site::Fault::garbage}) {
        app.site.fail(fault, {.path = "wiring"});
        pickAgain();
        EXPECT_EQ(rowCount(), 0);
        EXPECT_FALSE(LawCache::has("wiring.xml"));
        app.site.clearFaults();
    }
    pickAgain();
    app.launch("law_search");
    app.site.clearRequests();
    pick(wiring);
    EXPECT_EQ(rowCount(), wiringRows);
    EXPECT_TRUE(app.site.requests().isEmpty());

    QFile::remove(LawCache::pathOf("wiring.xml"));
    pickAgain();
    EXPECT_EQ(rowCount(), wiringRows);
    EXPECT_EQ(app.site.requests().size(), 1);
}

TEST_F(SearchTest, LateFilesDisturbNothing) {
    app.site.fail(site::Fault::delayed, {.path = "wiring"});
    app.site.fail(site::Fault::delayed, {.path = "item.xsl"});
    open();
    pick(wiring);
    pick(terminal);
    EXPECT_EQ(rowCount(), terminalRows);
    search("パスワード");
    app.tap("item0");
    app.site.release();
    app.settle();
    EXPECT_EQ(found(), "1/1");
    EXPECT_EQ(page.text("mark"), "パスワード");
}

TEST_F(SearchTest, ArchivesAndPathsInTheCatalogueAreNotFetched) {
    app.site.putFile(
        contentFolder + "kalvoELAWS.json",
        R"([{"dataPathCss": "../a.css"}, {"data": "all.zip"}, {"data": "../egovlawdata/wiring.xml"}])");
    open();
    pick(1);
    pick(2);
    EXPECT_EQ(rowCount(), 0);
    EXPECT_EQ(app.site.requests({.path = "learningactivity"}).size(), 1);
}

TEST_F(SearchTest, ThePageIsKeptInsideTheCacheAndOpensOnlyWebPdfsOutside) {
    app.site.putFile(contentFolder + "item.html", R"(<!DOCTYPE html><meta charset="utf-8">
        <p><a id="web" href="https://example.test/%E5%9B%B3.pdf">web</a>
        <p><a id="local" href="file:///tmp/a.pdf">local</a>
        <p><a id="program" href="program:a.pdf">program</a>
        <p><a id="window" href="http://example.test/b.pdf" target="_blank">window</a>
        <script>function canRead(name) {
            const request = new XMLHttpRequest();
            try { request.open("GET", name, false); request.send(); } catch { return false; }
            return request.responseText != "";
        }</script>)");
    open();
    for (const char* path : {"data/secret.txt", "data/egovlawdata2/secret.txt"})
        ASSERT_TRUE(app.files.write(app.files.storagePath(path), "secret"));
    pick(wiring);
    app.tap("item0");
    page.waitFor("window.canRead");

    EXPECT_TRUE(page.evaluate("canRead('displayXml.xml')").toBool());
    for (const QString& name : QStringList{"../secret.txt", "..%2Fsecret.txt", "../egovlawdata2/secret.txt",
                                           "file://localhost" + app.files.storagePath("data/secret.txt")})
        EXPECT_EQ(page.evaluate("canRead('" + name + "')"), QVariant(false)) << name;

    for (const char* link : {"#local", "#program", "#web", "#window"})
        page.tap(link);
    app.waitFor([&] { return app.desktop.openedUrls.size() >= 2; }, "the browser");
    EXPECT_EQ(app.desktop.openedUrls,
              (QStringList{"https://example.test/図.pdf", "http://example.test/b.pdf"}));
    EXPECT_EQ(page.text("#web"), "web");

    app.changeView("Menu");
    EXPECT_FALSE(app.isShown("lawPage"));
}

TEST_F(SearchTest, ThePageMayUseTheWebAsAnyWebPageMay) {
    app.site.putFile("/library.js", "window.library = true;");
    app.site.putFile("/other.html", "<!DOCTYPE html><p id='other'>other");
    app.site.putFile(contentFolder + "item.html", QString(R"(<!DOCTYPE html>
        <script src="%1/library.js"></script>
        <script>fetch("%1/other.html").then(() => window.answer = "read", () => window.answer = "refused")
        </script><a id="link" href="%1/other.html">link</a>)")
                                                      .arg(app.site.contentBase())
                                                      .toUtf8());
    open();
    pick(wiring);
    app.tap("item0");
    page.waitFor("window.answer");
    EXPECT_TRUE(page.evaluate("window.library").toBool());
    EXPECT_EQ(page.evaluate("window.answer").toString(), "refused");
    page.evaluate("document.querySelector('#link').click()");
    EXPECT_EQ(page.text("#other"), "other");
}

// The page goes with the search, and the handles of a touch selection in it must go with it.
TEST_F(SearchTest, ClosesUnderATouchSelectionInThePage) {
    open();
    pick(wiring);
    app.tap("item0");
    page.hold(".Sentence");
    app.tap("bClose");
    app.resize(phoneSize);
    EXPECT_FALSE(app.isShown("lawPage"));

    app.resize(tabletSize);
    app.launch("law_search");
    pick(wiring);
    app.tap("item0");
    EXPECT_EQ(page.text("h1"), "第一条（目的）");
}

}  // namespace kalvo::test
