#include "app/kalvoMobile.h"
#include "app/portal/PageCallbacks.h"
#include "core/AppRoot.h"
#include "core/SharedData.h"
#include "support/Test.h"
#include "support/driver/SiteDriver.h"

namespace kalvo::test {
namespace {

// A manifest of one entry, "sco_1" unless named otherwise.
QByteArray manifestOf(const QByteArray& address, const QByteArray& id = "sco_1") {
    return "<manifest><organizations><organization><item identifier='" + id +
           "' identifierref='r'/></organization></organizations><resources><resource identifier='r' href='" +
           address + "'/></resources></manifest>";
}

}  // namespace

TEST(InstalledCourse, PlaysWithoutAServer) {
    const QTemporaryDir folder;
    AppDriver app;
    TempFiles installed(folder.path());
    for (const char* name : {"sco", "sharedlibrary"})
        ASSERT_TRUE(QFile::link(buildPath("sample/") + name, folder.filePath(name)));
    ASSERT_TRUE(installed.write(folder.filePath("kalvoAll_imsmanifest.xml"), manifestOf("a_b_c_d_A.htm")));
    ASSERT_TRUE(installed.write(folder.filePath("a_b_c_d_A.htm"),
                                R"(var sconum = "ktkk_010101"; var lod = "A"; var classcode = "d1";)"));
    app.settings.qtiSwfMode = true;
    app.start();
    app.tap("row_sco_1");
    app.advance(1000);
    app.tap("control/tabOpen_btn");
    EXPECT_TRUE(app.text("tScene").startsWith("1/"));
    app.tap("sceneUI/exitBtn");
    EXPECT_TRUE(app.isShown("fMenuView"));
}

// Below a file base, a manifest's path could read any file.
TEST(CourseInAFolder, ShowsNoManifestFromOutsideIt) {
    const QTemporaryDir folder;
    AppDriver app;
    TempFiles files;
    ASSERT_TRUE(files.write(folder.filePath("course/kalvoAll_imsmanifest.xml"),
                            manifestOf("../outside.xml", "manifest_1")));
    ASSERT_TRUE(files.write(folder.filePath("outside.xml"), manifestOf("a_b_c_d_A.htm")));
    app.settings.qtiSwfMode = true;
    app.settings.debugLocalhost = true;
    app.settings.devLocalhostContentsPath = QUrl::fromLocalFile(folder.filePath("course")).toString();
    app.start();
    ASSERT_TRUE(app.isShown("row_manifest_1"));
    const auto setMenuManifest = [&](const QString& path) {
        static_cast<kalvoMobile&>(app.root()).pageCallbacks().call("setMenuManifest", path);
    };

    const std::function<void()> openings[] = {
        [&] { app.tap("row_manifest_1"); },
        [&] { setMenuManifest("../outside.xml"); },
        [&] { setMenuManifest("%2e%2e/outside.xml"); },
        [&] { setMenuManifest("course%2f..%2f..%2foutside.xml"); },
    };
    for (const auto& open : openings) {
        app.tap("fMenuView/headerMenu");
        open();
        app.settle();
        EXPECT_FALSE(app.isShown("row_sco_1"));
        EXPECT_TRUE(app.isShown("noList"));
    }
}

class MenuTest : public testing::Test {
protected:
    void SetUp() override {
        app.settings.qtiSwfMode = true;
        app.start();
        QObject::connect(&app.root(), &AppRoot::viewChanged, [this](const QString& name) { views << name; });
    }

    QStringList views;
    SiteDriver app;
};

TEST_F(MenuTest, OpensALessonOfTheCourseAndComesBackWhenItsPageIsMissing) {
    app.tap("row_section_1");
    app.tap("row_lesson_ktkk_010101");
    app.saveScreens("app/menu");

    app.site.fail(site::Fault::errorStatus, {.path = ".htm", .nth = 1});
    app.tap("row_sco_ktkk_010101_B");
    app.tap("row_sco_ktkk_010101_B");
    EXPECT_EQ(views, (QStringList{"Menu", "Present"}));
    EXPECT_EQ(SharedData::getScoName() + SharedData::getLevelofdifficulty(), "ktkk_010101B");
    EXPECT_EQ(SharedData::getKalvoItem_id(), "dummy6");
}

TEST_F(MenuTest, AnEntrysAddressDecidesWhatOpens) {
    const std::pair<QByteArray, const char*> cases[] = {
        {"law/qtp_b_c_kiso1_1_test.htm", "Activity_QTI"},
        {"qtp/x_c.htm", "Activity_QTP"},
        {"a_b_c_d_network", "Activity_LoCase_network"},
        {"test_without_names", ""},
        {"a_b_c_d", ""},
        {"a_b_c_d_e_f", ""},
        {"", ""},
    };
    SharedData::setKalvoItem_id("earlier");
    for (const auto& [address, view] : cases) {
        app.site.putFile("one.xml", manifestOf(address));
        app.callBack("setMenuManifest", "one.xml");
        views.clear();
        app.tap("row_sco_1");
        EXPECT_EQ(views.value(0), view) << address.data();
        EXPECT_EQ(SharedData::getReturnPage(), "Menu");
    }
    EXPECT_EQ(SharedData::getFilelistname() + ' ' + SharedData::getRequestname(),
              "kiso1_testdb kiso1_1_test");
    EXPECT_EQ(SharedData::getQtiScoNum(), "sco_1");
    EXPECT_EQ(SharedData::getKalvoItem_id(), "");
    EXPECT_EQ(SharedData::getClasscode(), "");
}

TEST_F(MenuTest, TheHeaderBringsTheCourseBackFromASubManifestOrAFailure) {
    app.tap("row_parts");
    app.tap("row_manifest_3");
    EXPECT_TRUE(app.isShown("row_sco_law_study"));
    EXPECT_EQ(app.text("fMenuView/headerMenuLabel"), "■ 法規");

    app.site.fail(site::Fault::garbage, {.nth = 1});
    app.tap("fMenuView/headerMenu");
    EXPECT_FALSE(app.isShown("lst"));
    EXPECT_TRUE(app.isShown("noList"));
    app.saveScreen("app/menu-failed");

    app.tap("fMenuView/headerMenu");
    EXPECT_TRUE(app.isShown("row_parts"));
    EXPECT_FALSE(app.isShown("row_manifest_3"));
}

TEST_F(MenuTest, OnlyTheLatestManifestShows) {
    app.site.fail(site::Fault::delayed, {.path = "section1"});
    app.callBack("setMenuManifest", "section1_imsmanifest.xml");
    app.callBack("setMenuManifest", "section3_imsmanifest.xml");
    app.site.release();
    app.settle();
    EXPECT_TRUE(app.isShown("row_sco_law_study"));
}

}  // namespace kalvo::test
