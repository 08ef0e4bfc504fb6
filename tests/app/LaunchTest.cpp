#include "core/AppRoot.h"
#include "core/SharedData.h"
#include "support/Test.h"
#include "support/driver/SiteDriver.h"

namespace kalvo::test {

using site::Fault;

class LaunchTest : public testing::Test {
protected:
    void SetUp() override {
        app.settings.debugLocalhost = false;
        app.start();
        QObject::connect(&app.root(), &AppRoot::viewChanged, [this](const QString& name) { views << name; });
    }

    // Gives the view that the call led to.
    QString viewAfter(const QString& callback, const QString& argument) {
        views.clear();
        app.callBack(callback, argument);
        return views.value(0);
    }

    QString launch(const QString& typeAndPath) {
        return viewAfter("showLearningContents",
                         app.site.contentBase() + "/index.htm?a@b@c@" + typeAndPath + "@item7");
    }

    static QString lessonAddress() {
        return SharedData::contentAddress(SharedData::getScodir() + SharedData::getScoFilename());
    }

    static QByteArray lessonPage(const QByteArray& number) {
        return "var sconum = \"" + number +
               "\"; var lod = \"B\"; var classcode = \"d2\"; var sconum = \"later\";";
    }

    QStringList views;
    SiteDriver app;
};

TEST_F(LaunchTest, ALessonTakesItsPathsFromItsStartPage) {
    app.site.putFile("a.htm", lessonPage("ktkk_010101"));
    app.site.putFile("b.htm", lessonPage("single"));
    SharedData::setLessonStatus("passed");

    EXPECT_EQ(launch("content@a.htm"), "Present");
    EXPECT_EQ(lessonAddress(), app.site.contentBase() + "/sco/ktkk/ktkk_010101/ktkk_010101.xml");
    EXPECT_EQ(SharedData::getLevelofdifficulty() + SharedData::getClasscode(), "Bd2");
    EXPECT_EQ(SharedData::getLessonStatus(), "browsed");
    EXPECT_TRUE(SharedData::getActivityStatus());

    EXPECT_EQ(launch("content_ref@b.htm"), "Present");
    EXPECT_EQ(lessonAddress(), app.site.contentBase() + "/sco/single/single/single.xml");
}

TEST_F(LaunchTest, TheChosenOriginReplacesTheLaunchsBase) {
    app.site.putFile("a.htm", lessonPage("ktkk_010101"));
    app.callBack("setContentsPathOrigin", "sandbox");
    EXPECT_EQ(viewAfter("showLearningContents", "http://unused.invalid/index.htm?a@b@c@content@a.htm@1"),
              "Present");
}

TEST_F(LaunchTest, ATestTakesTheLastNamesOfItsStartPage) {
    app.site.putFile(
        "t.htm",
        R"(filelistname = "other_testdb" filelistname = "kiso1_testdb" requestname = "kiso1_1_test.xml")");
    EXPECT_EQ(launch("test@t.htm"), "Activity_QTI");
    EXPECT_EQ(SharedData::getFilelistname() + ' ' + SharedData::getRequestname(),
              "kiso1_testdb kiso1_1_test");
}

TEST_F(LaunchTest, TheFirstKnownWordOfADirectPathDecides) {
    const std::tuple<QString, const char*, const char*> cases[] = {
        {"law/qtp/x_aid.htm", "Activity_QTP", "ad"},
        {"qtp/x_b.htm", "Activity_QTP", "d2"},
        {"qtp/x.htm", "Activity_QTP", "d2"},
        {"qtp/keyword-xml-search_c.htm", "Activity_KeywordSearch", "d2"},
        {"timeshock_quiz", "Activity_TsQuiz", "d2"},
        {"law/Houki-xml-search", "Activity_HoukiSearch", "d2"},
        {"network/law", "Activity_Law", "d2"},
        {"network", "Activity_LoCase_network", "d2"},
    };
    for (const auto& [path, view, classCode] : cases) {
        SharedData::setReturnPage("Menu");
        EXPECT_EQ(launch("direct@" + path), view);
        EXPECT_EQ(SharedData::getClasscode(), classCode) << path;
        EXPECT_EQ(SharedData::getReturnPage(), "SWVB");
    }
}

TEST_F(LaunchTest, AVideoIsALessonWithoutAnItem) {
    app.launch("ktkk_010101", "C");
    EXPECT_EQ(viewAfter("showForceFlexVideo", "s@e@" + app.site.contentBase() + "/cc01_010101.html?ver100/x"),
              "Present");
    EXPECT_EQ(lessonAddress(), app.site.contentBase() + "/sco/cc01/cc01_010101/cc01_010101.xml");
    EXPECT_EQ(SharedData::getLevelofdifficulty(), "A");

    app.root().scormContentsLogWrite();
    app.settle();
    EXPECT_TRUE(app.site.rows("Scorm_log__c").isEmpty());
    EXPECT_EQ(app.site.rows("FlexErrorLogs__c").value(0)["msg__c"], "開始日: アイテムID: LMSID:K2026001");
}

TEST_F(LaunchTest, WhatOpensNothingLeadsBackToThePortal) {
    app.site.putFile(
        "bare.htm", R"(var sconum = "a"; var lod = "A"; filelistname = "kiso1_testdb" requestname = "short)");
    for (const char* typeAndPath :
         {"content@missing.htm", "content@bare.htm", "test@bare.htm", "other@law", "direct@LAW"})
        EXPECT_EQ(launch(typeAndPath), "SWVB") << typeAndPath;
    EXPECT_EQ(viewAfter("showLearningContents", app.site.contentBase() + "/index.htm"), "SWVB");
    EXPECT_EQ(viewAfter("showForceFlexVideo", "s@e@http://host/cc01_010101?ver100/"), "SWVB");
    EXPECT_EQ(viewAfter("kalvoLoginCheck", "s@e@x/index.htm?a@b@c@direct@law"), "");
    EXPECT_EQ(viewAfter("showPresentView", ""), "");
    EXPECT_TRUE(app.isShown("header_swv"));
}

TEST_F(LaunchTest, NamesFromPagesOpenNothingOutsideTheCourse) {
    for (const QByteArray number :
         {"../../../../etc/passwd", "a/b", "a\\b", "a%2fb", "a?b", "a#b", "..", "a\tb", ""}) {
        app.site.putFile("bad.htm", lessonPage(number));
        EXPECT_EQ(launch("content@bad.htm"), "SWVB") << number.data();
    }
    // The level and the class code name files too.
    for (const QByteArray values :
         {R"(var lod = "../../x"; var classcode = "d1";)", R"(var lod = "A/b"; var classcode = "d1";)",
          R"(var lod = "A"; var classcode = "d\1";)", R"(var lod = "A"; var classcode = "d1%2f..";)"}) {
        app.site.putFile("bad.htm", R"(var sconum = "ktkk_010101"; )" + values);
        EXPECT_EQ(launch("content@bad.htm"), "SWVB") << values.data();
    }
    for (const QByteArray page : {R"(filelistname = "../../etc/pa" requestname = "kiso1_1_test")",
                                  R"(filelistname = "kiso1_testdb" requestname = "kiso1_1_t/..")"}) {
        app.site.putFile("bad.htm", page);
        EXPECT_EQ(launch("test@bad.htm"), "SWVB") << page.data();
    }
    EXPECT_EQ(viewAfter("showForceFlexVideo", "s@e@" + app.site.contentBase() + "/../../../../etc/passwd"),
              "SWVB");

    // Below a file base, a page path could read any file.
    const QString course = app.files.storagePath("course");
    EXPECT_TRUE(app.files.write(course + "/lesson.htm", lessonPage("ktkk_010101")));
    EXPECT_TRUE(app.files.write(app.files.storagePath("outside.htm"), lessonPage("ktkk_010101")));
    for (const auto& [path, view] : {std::pair{"content@lesson.htm", "Present"},
                                     {"content@../outside.htm", "SWVB"},
                                     {"content@%2e%2e/outside.htm", "SWVB"}}) {
        EXPECT_EQ(viewAfter("showLearningContents",
                            QUrl::fromLocalFile(course).toString() + "/index.htm?a@b@c@" + path + "@1"),
                  view)
            << path;
    }
}

TEST_F(LaunchTest, EveryItemOfThePracticePortalOpens) {
    app.signIn();
    for (const site::CourseItem& item : site::courseItems()) {
        app.changeView("SWVB");
        views.clear();
        app.launch(item.itemId);
        EXPECT_NE(views.value(0, "SWVB"), "SWVB") << item.itemId;
    }
}

TEST_F(LaunchTest, AStartPageThatComesTooLateIsIgnored) {
    app.site.putFile("slow.htm", lessonPage("slow_1"));
    app.site.putFile("fast.htm", lessonPage("ktkk_010101"));
    app.site.fail(Fault::delayed, {.path = "slow.htm"});
    const std::function<void()> interruptions[] = {[&] { launch("content@fast.htm"); },
                                                   [&] { app.tap("homeBtn"); }};
    for (const auto& interrupt : interruptions) {
        app.changeView("SWVB");
        EXPECT_EQ(launch("content@slow.htm"), "");
        interrupt();
        app.site.release();
        app.settle();
        EXPECT_EQ(SharedData::getScoName(), "ktkk_010101");
    }
}

}  // namespace kalvo::test
