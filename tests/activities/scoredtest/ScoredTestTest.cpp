#include <QRegularExpression>

#include "activities/ShownMovie.h"
#include "core/SharedData.h"
#include "support/Test.h"

namespace kalvo::test {
namespace {

using site::Fault;

class ScoredTest : public testing::Test {
protected:
    // Which of the buttons are on show.
    QString buttons() const {
        QStringList names{"bBack", "bNext", "bCheck", "bClose"};
        names.removeIf([this](const QString& name) { return !app.isShown("activityMain/" + name); });
        return names.join(' ');
    }
    // The review rows that are highlighted.
    QString highlighted() const {
        QStringList rows;
        for (int row = 0; row < 5; ++row) {
            if (app.property("myList/row_" + QString::number(row), "highlighted").toBool())
                rows << QString::number(row);
        }
        return rows.join(' ');
    }

    SiteDriver app;
};

TEST_F(ScoredTest, RunsFromThePortalToItsRecordAndReview) {
    app.start();
    app.openPortal();
    app.tapOnPortal("#test_fixed");
    EXPECT_EQ(app.text("qti_title_txt"), "中間テスト（固定出題）");
    EXPECT_EQ(app.text("qti_totalQue_txt") + app.text("qti_currentQue_txt"), "[ 5 問中 ]1 問目");
    EXPECT_EQ(buttons(), "bNext bCheck bClose");
    EXPECT_TRUE(app.isShown("ansNumBtn5"));
    EXPECT_FALSE(app.isShown("ansNumBtn6"));
    const QString firstNumber = app.text("qti_quenum_txt");
    EXPECT_TRUE(firstNumber.contains(QRegularExpression("^kiso1_1_01-01[1-9][0-9]$"))) << firstNumber;

    app.tap("ansNumBtn1");
    app.tap("ansNumBtn3");
    app.saveScreens("activities/test-question");
    app.advance(700'500);
    app.tap("bNext");
    EXPECT_FALSE(app.property("ansNumBtn3", "chosen").toBool());
    app.tap("ansNumBtn1");
    app.advance(1999);
    app.tap("bBack");
    EXPECT_TRUE(app.property("ansNumBtn3", "chosen").toBool());
    app.advance(24'600);
    for (const char* control : {"bNext", "bNext", "ansNumBtn3", "bNext"})
        app.tap(control);
    app.saveScreens("activities/test-six-options");
    app.tap("bNext");
    app.tap("ansNumBtn4");
    app.advance(3000);
    EXPECT_EQ(buttons(), "bBack bCheck bClose");

    app.tap("bCheck");
    EXPECT_EQ(buttons(), "bClose");
    EXPECT_FALSE(app.isShown("ansNumBtn1"));
    EXPECT_EQ(app.text("qti_totalQue_txt"), "60 点");
    EXPECT_EQ(SharedData::getLessonStatus(), "passed");
    const QList<site::Row> records = app.site.rows("Scorm_log__c");
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0]["Data2__c"], "test_fixed");
    EXPECT_EQ(records[0]["Data5__c"],
              "null,null,60,completed,passed,"
              "null,kiso1_1_01-01,choice,undefined,3,correct,1,00:12:05,"
              "null,kiso1_1_01-02,choice,undefined,1,wrong,1,00:00:01,"
              "null,kiso1_1_02-01,choice,undefined,3,correct,1,00:00:00,"
              "null,kiso1_1_02-02,choice,undefined,0,wrong,1,00:00:00,"
              "null,kiso1_1_03-01,choice,undefined,4,correct,1,00:00:03,"
              "730.099,null,browsed,null");

    EXPECT_EQ(highlighted(), "4");
    app.tap("myList/row_0");
    EXPECT_EQ(app.text("qti_quenum_txt"), firstNumber);
    EXPECT_EQ(highlighted(), "0");
    app.tap("myList/row_1");
    EXPECT_EQ(highlighted(), "1");
    EXPECT_EQ(app.text("row_1/label") + '/' + app.text("row_1/message"), "問 2 解答 : 1/正解 : 3");
    EXPECT_FALSE(app.property("row_1/mark", "correct").toBool());
    EXPECT_TRUE(app.isShown("swfArea_des"));
    EXPECT_EQ(requestedBelow(app, "/des_src_vec/"), (QStringList{"q0101.swf?", "q0102.swf?"}));
    app.saveScreens("activities/test-review");

    app.tap("bClose");
    EXPECT_TRUE(app.isShown("portalPage"));
    EXPECT_EQ(app.site.rows("Scorm_log__c").size(), 1);
}

TEST_F(ScoredTest, WhateverFailsToLoadItCanBeClosedWithoutARecord) {
    const struct {
        Fault fault;
        const char* path;
        const char* buttons;
    } cases[] = {
        {Fault::errorStatus, "kiso1_2_test.xml", "bClose"},
        {Fault::garbage, "kiso1_2_test.xml", "bClose"},
        {Fault::errorStatus, "testdb", "bClose"},
        {Fault::garbage, "testdb", "bClose"},
        {Fault::errorStatus, "q0202", "bClose"},
        {Fault::garbage, "q0301", "bClose"},
        {Fault::unanswered, "quehead", "bNext bCheck bClose"},
    };
    app.start();
    for (const auto& [fault, path, shown] : cases) {
        app.site.clearFaults();
        app.site.fail(fault, {.path = path});
        app.launch("test_fixed");
        EXPECT_EQ(buttons(), shown) << path;
        if (fault == Fault::garbage)
            app.saveScreen("activities/test-loading");
        app.tap("bClose");
        EXPECT_FALSE(app.isShown("activityMain"));
    }
    EXPECT_EQ(SharedData::getLessonStatus(), "browsed");
    EXPECT_TRUE(app.site.rows("Scorm_log__c").isEmpty());
}

TEST_F(ScoredTest, LoadingTimeAndAnEarlierTestsLoadsDoNotCount) {
    app.start();
    app.site.fail(Fault::delayed, {.path = "q0102"});
    app.launch("test_fixed");
    app.changeView("Activity_QTI");
    app.advance(9000);
    app.site.release();
    app.settle();
    EXPECT_EQ(requestedBelow(app, "/que_src_vec/").join(' ').remove(".swf"),
              "q0101 q0102 q0101 q0102 q0201 q0202 q0301");

    app.tap("bCheck");
    EXPECT_EQ(SharedData::getLearningTotal(), "0");
    EXPECT_EQ(SharedData::getLessonStatus(), "failed");
    app.saveScreen("activities/test-failed");
}

TEST_F(ScoredTest, FromTheCourseMenuItOpensAtTheEntrysQuestion) {
    app.settings.qtiSwfMode = true;
    app.start();
    app.tap("row_section_1");
    app.tap("row_sco_test_random");
    EXPECT_TRUE(app.text("qti_quenum_txt").contains(QRegularExpression("^第[1-3]問　設問[1-3]$")));
    EXPECT_EQ(requestedBelow(app, "/que_src/").size(), 5);
    app.tap("bClose");

    app.tap("row_sco_test_fixed");
    EXPECT_EQ(app.text("qti_currentQue_txt"), "1 問目");
    SharedData::setQtiScoNum("sco_kiso1_1_02-02");
    app.changeView("Activity_QTI");
    EXPECT_EQ(app.text("qti_currentQue_txt"), "4 問目");
    EXPECT_EQ(app.text("qti_quenum_txt"), "");
    EXPECT_TRUE(app.isShown("ansNumBtn6"));
}

TEST_F(ScoredTest, ASingleQuestionWithoutHeaderOrDescriptionFollowsTheWindow) {
    app.site.putFile("/learningactivity/qti_ver2/data/small_1_test.xml",
                     "<test><item chapter_id='1' que_length='1'/></test>");
    app.site.putFile(
        "/learningactivity/qti_ver2/data/small_testdb.xml",
        "<db><chapter id='1'><paragraph id='1'><item id='x' que_src='que_src/q0101.swf' ans_len='2'/>"
        "</paragraph></chapter></db>");
    app.start();
    app.launchTest("small_1_test");
    EXPECT_EQ(buttons(), "bCheck bClose");
    for (const QSize size : {tabletSize, portraitSize, phoneSize}) {
        app.resize(size);
        const QRectF column = app.rect("swfAreaGroupScroller");
        EXPECT_TRUE(column.contains(app.rect("swfArea_que_group")));
        EXPECT_NEAR(app.rect("swfArea_que_group").width() / column.width(), 0.9, 0.01);
    }

    app.tap("bCheck");
    app.tap("myList/row_0");
    EXPECT_FALSE(app.isShown("swfArea_des"));
    EXPECT_EQ(requestedBelow(app, "/images/"), QStringList{"que_src_vec/q0101.swf"});
}

TEST_F(ScoredTest, TheSettingsChooseTheCheckListAndUnscaledPlainMovies) {
    app.settings.qtiKakuninMode = true;
    app.settings.qtiSwfLoadMode = app.settings.qtiSwfScaleMode = false;
    app.start();
    app.launch("test_random");
    EXPECT_EQ(app.text("qti_totalQue_txt"), "[ 8 問中 ]");
    EXPECT_EQ(requestedBelow(app, "/que_src/").size(), 8);
    EXPECT_NEAR(app.rect("swfArea_que_group").width(), 530, 1);
}

}  // namespace
}  // namespace kalvo::test
