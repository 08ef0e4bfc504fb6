#include <QDir>

#include "PlayerTest.h"
#include "core/AppRoot.h"
#include "core/SharedData.h"
#include "stage/web/WebView.h"

namespace kalvo {
namespace {

class Workbook : public test::PlayerTest {
protected:
    void openWorkbook(const QString& lesson, const QString& level) {
        app.settings.workbookMode = "direct";
        app.start();
        open(lesson, level);
        tapControl("workbookBtn");
    }

    void exportLesson() {
        app.tap("printBtn");
        app.advance(500);
    }

    QString exported(const QString& name) const { return app.files.storagePath("data/workbookHtml/" + name); }
    QStringList images() const { return QDir(exported("image")).entryList(QDir::Files); }

    // The numbers of the rows named prefix + number.
    QList<int> rows(const QString& prefix) const {
        QList<int> numbers;
        for (int number = 0; number <= 20; ++number) {
            if (app.isShown("sceneThumb/" + prefix + QString::number(number)))
                numbers << number;
        }
        return numbers;
    }
};

TEST_F(Workbook, ShowsTheLevelsScenesAllKeywordsAndPlaysOnAfterwards) {
    openWorkbook("ktkk_010101", "B");
    EXPECT_EQ(app.text("scoNum"), "ktkk_010101");
    EXPECT_EQ(rows("scene_"), QList<int>({2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(app.text("scene_4/sceneTitleArea"), "オームの法則");
    EXPECT_EQ(app.text("scene_8/sceneTitleArea"), "");
    EXPECT_TRUE(app.text("scene_4/sceneNarText").contains("抵抗に反比例します"));
    EXPECT_EQ(app.rect("scene_2/itemGroup_swf").size(), QSizeF(512, 384));
    EXPECT_EQ(rows("keyword_").size(), 12);
    EXPECT_TRUE(app.text("keyword_2/keywordText").contains("【レジスタンス】"));
    EXPECT_TRUE(app.text("keyword_3/keywordDesc").contains("font-size:18px;color:#ff0000\">比例"));
    EXPECT_NEAR(app.rect("keyword_11/keywordDesc").width(), 1024 * 0.65, 10);
    EXPECT_EQ(rows("mini_").size(), 4);

    app.saveScreens("player/workbook");
    app.scrollTo("scene_4/sceneNarText");
    app.saveScreen("player/workbook-scenes");
    app.scrollTo("keyword_2/keywordText");
    app.saveScreen("player/workbook-keywords");
    app.scrollTo("mini_3");
    app.saveScreens("player/workbook-end");

    EXPECT_FALSE(isPlaying());
    app.tap("bClose_btn");
    EXPECT_TRUE(app.isShown("fPresentView"));
    EXPECT_TRUE(isPlaying());
}

TEST_F(Workbook, ExportsWhatTheViewerPageShows) {
    openWorkbook("ktkk_010101", "B");
    app.tap("printBtn");
    EXPECT_EQ(app.text("titleWin"), "別ブラウザに表示されます。");
    app.advance(499);
    EXPECT_TRUE(app.desktop.openedUrls.isEmpty());
    app.advance(1);
    app.saveScreens("player/workbook-alert");
    app.tap("btn_ok");
    EXPECT_FALSE(app.isShown("AlertMsg"));

    // The title movie is scene 0; the closing movie and the quiz get no image.
    EXPECT_EQ(images().size(), 8);
    const QImage circuit(exported("image/screenimage_ktkk_010101_B_2.jpg"));
    ASSERT_EQ(circuit.size(), QSize(800, 600));
    const QColor lamp = circuit.pixelColor(466, 324);
    EXPECT_GT(lamp.red(), lamp.blue() + 50);
    const QByteArray lessonFile = *app.files.read(exported("displayXml.xml"));
    EXPECT_TRUE(lessonFile.startsWith("<lesson>"));
    EXPECT_TRUE(lessonFile.contains("<contents skipLod=\"B\""));

    ASSERT_EQ(app.desktop.openedUrls, QStringList("file://" + exported("load_wb.html")));
    app.root().onlineSwv->setViewport({{}, test::tabletSize});
    app.root().onlineSwv->load(QUrl(app.desktop.openedUrls.first()));
    app.settle();
    test::WebPage viewer(app, "onlineSwv");
    viewer.waitFor("[...document.images].filter(image => image.naturalWidth == 800).length == 7");
    EXPECT_EQ(viewer.evaluate("document.querySelectorAll('li').length").toInt(), 4);
    viewer.waitForPaint();
    app.saveScreen("player/workbook-viewer");
}

TEST_F(Workbook, ImagesEndAtAVideoWhileRowsGoOn) {
    openWorkbook("cc01_010101", "A");
    EXPECT_EQ(rows("scene_"), QList<int>({1, 3}));
    EXPECT_FALSE(app.isShown("miniExplanations"));
    exportLesson();
    EXPECT_EQ(images(), QStringList("screenimage_cc01_010101_A_0.jpg"));
}

TEST_F(Workbook, AFailedFileStopsTheExportAndTheAlertSaysSo) {
    openWorkbook("ktkk_010105", "A");
    const auto expectFailure = [this] {
        exportLesson();
        EXPECT_EQ(app.text("titleWin"), "ワークブックを書き出せませんでした。");
        EXPECT_TRUE(app.desktop.openedUrls.isEmpty());
        app.tap("btn_ok");
    };

    for (int failing = 1; failing <= 4; ++failing) {
        int writes = 0;
        app.files.refusesWrite = [&](const QString&) { return ++writes == failing; };
        expectFailure();
        EXPECT_EQ(writes, failing);
    }

    QStringList written;
    app.files.refusesWrite = [&](const QString& file) { return (written << file).isEmpty(); };
    SharedData::setScoName("x/../../../outside");
    expectFailure();
    EXPECT_EQ(written, QStringList());
    app.files.refusesWrite = {};
}

TEST_F(Workbook, TheSampleCourseHasThePagesThatOpenInTheBrowser) {
    app.start();
    open("ktkk_010105", "C");
    app.changeView("Help");
    app.changeView("Workbook");
    SharedData::settings().workbookMode = "html";
    app.changeView("Workbook");

    ASSERT_EQ(app.desktop.openedUrls.size(), 3);
    for (const QString& url : app.desktop.openedUrls) {
        const QString path = url.mid(app.site.contentBase().size()).section('?', 0, 0);
        EXPECT_TRUE(QFile::exists(test::buildPath("sample" + path))) << url;
    }
}

}  // namespace
}  // namespace kalvo
