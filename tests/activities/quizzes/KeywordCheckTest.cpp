#include "KeywordLesson.h"
#include "activities/keywordcheck/KeywordCheck.h"
#include "player/fPresentView.h"
#include "support/driver/SiteDriver.h"
#include "writer/MovieBuilder.h"

namespace kalvo::test {
namespace {

class KeywordCheckScreen : public testing::Test {
protected:
    KeywordCheckScreen() { app.start(); }

    void open() { app.changeView("Activity_KeywordQuiz"); }
    void openOverSampleLesson() {
        app.launch("ktkk_010101");
        app.advance(3000);
        ASSERT_TRUE(lessonPlays());
        open();
    }
    static bool lessonPlays() { return fPresentView::instance().overlay().playStopFlag(); }
    static QString row(int number) { return "question_mc" + QString::number(number); }
    QStringList questions() {
        QStringList texts;
        for (int number = 1; app.isShown(row(number)); ++number)
            texts << app.text(row(number) + "/question_txt");
        return texts;
    }
    QStringList answerList() { return app.property("answer_mc", "entries").toStringList(); }
    void answer(int number, bool rightly = true) {
        const QString ending = ". " + keywordFor(app.text(row(number) + "/question_txt")) + "　";
        const QStringList entries = answerList();
        const auto entry = std::ranges::find_if(
            entries, [&](const QString& text) { return text.endsWith(ending) == rightly; });
        app.scrollTo(row(number) + "/ans_cb");
        app.choose(row(number) + "/ans_cb", entry->section('.', 0, 0).toInt());
    }
    bool isMarkedRight(int number) {
        return app.property("result_mc" + QString::number(number), "correct").toBool();
    }

    SiteDriver app;
};

}  // namespace

TEST(KeywordCheck, AsksTheFirst23AndComparesTexts) {
    Random random(1);
    Keywords entries(30, Keyword{.keyword = "同じ"});
    entries[2].keyword.clear();
    entries[23].keyword = "多すぎる";
    KeywordCheck check = KeywordCheck::of(entries, random);
    EXPECT_EQ(check.questions.size(), 23);
    EXPECT_FALSE(check.answerOrder.contains("多すぎる"));
    check.choices[0] = check.choices[1] = int(check.answerOrder.lastIndexOf("同じ")) + 1;
    EXPECT_EQ(check.marks().first(4), (QList<bool>{true, true, false, false}));
}

TEST_F(KeywordCheckScreen, BackKeepsTheAnswersAndAllRightLeadsOnToTheQuiz) {
    openOverSampleLesson();
    ASSERT_EQ(questions().size(), 9);
    answer(1);
    answer(2, false);
    app.saveScreens("activities/keyword-check");
    app.tap("anscheck_btn");
    EXPECT_TRUE(isMarkedRight(1) && !isMarkedRight(2) && !isMarkedRight(3));
    EXPECT_EQ(app.text("result_mc2/result_txt"), "電流");
    EXPECT_FALSE(app.isShown("quiz_btn"));
    app.saveScreens("activities/keyword-check-failure");

    app.tap("back_btn");
    app.pointer = AppDriver::Pointer::Mouse;
    for (int number = 2; number <= 9; ++number)
        answer(number);
    app.tap("anscheck_btn");
    app.saveScreens("activities/keyword-check-complete");
    app.tap("quiz_btn");
    EXPECT_TRUE(app.isShown("dragdrop_group"));
    app.tap("btn_close");
    EXPECT_TRUE(app.isShown("fPresentView"));
}

TEST_F(KeywordCheckScreen, ResetRenumbersWithTheLessonPausedAndCloseSendsItsRecord) {
    openOverSampleLesson();
    EXPECT_FALSE(lessonPlays());
    const QStringList numbering = answerList();
    answer(1);
    app.tap("anscheck_btn");
    app.tap("reset_btn");
    EXPECT_FALSE(lessonPlays());
    EXPECT_NE(answerList(), numbering);
    EXPECT_EQ(app.property(row(1) + "/ans_cb", "displayText").toString(), "選択してください");

    app.tap("headder_mc/bClose");
    EXPECT_TRUE(app.isShown("header_swv"));
    EXPECT_EQ(fPresentView::instance().sceneCount(), 0);
    const auto records = app.site.rows("Scorm_log__c");
    ASSERT_EQ(records.size(), 1);
    EXPECT_TRUE(records[0].values().join('|').contains("null,null,completed,"));
}

TEST_F(KeywordCheckScreen, AQuestionIsEnlargedAndItsPictureOpens) {
    openOverSampleLesson();
    app.tap(row(2) + "/number_button");
    EXPECT_EQ(app.text("question_large_mc/question_txt"), questions()[1]);
    app.saveScreens("activities/keyword-check-enlarged");
    app.tap("returnBtn_mc");
    app.tap(row(1) + "/open_img_btn");
    EXPECT_FALSE(app.isShown("win_mc"));
    app.tap(row(4) + "/open_img_btn");
    app.saveScreens("activities/keyword-check-picture");
    app.tap("win_mc/bClose");

    const QString picture = "/sco/ktkk/ktkk_010101/keyword_ohm.swf";
    app.site.removeFile(picture);
    app.tap(row(4) + "/open_img_btn");
    EXPECT_FALSE(app.isShown("win_mc"));

    // A tall picture is dragged until its bottom shows.
    app.site.putFile(picture, *buildMovieFromText("size 400 600; rect 0 0 400 600 fill=white"));
    app.tap(row(4) + "/open_img_btn");
    const QRectF window = app.rect("TargetImg_sp");
    app.drag(window.center() + QPointF(0, 200), window.center() - QPointF(50, 200));
    EXPECT_EQ(app.rect("targetImg_mc").topLeft() - window.topLeft(), QPointF(0, 445 - 600));
}

TEST(KeywordQuizzes, OpenFromTheOverlayAndLeadBackToThePausedLesson) {
    SiteDriver app;
    app.start();
    app.launch("ktkk_010101");
    app.advance(3000);
    for (const auto& [button, tile] : {std::pair{"quizBtn", "keyword3"}, {"puzzleBtn", "tile0"}}) {
        if (app.isShown("control/tabOpen_btn"))
            app.tap("control/tabOpen_btn");
        app.tap(button);
        EXPECT_TRUE(app.isShown(tile));
        app.tap("btn_close");
        EXPECT_TRUE(app.isShown("fPresentView"));
        EXPECT_FALSE(fPresentView::instance().overlay().playStopFlag());
    }
}

TEST_F(KeywordCheckScreen, TheLevelDecidesTheQuestions) {
    QString dictionary;
    for (const QString mark : {"K", "B", "D", "E", "A", "C", ""})
        dictionary += kwstring("語" + mark, "説明" + mark, "levelofdifficulty='" + mark + "'");
    holdDictionary(dictionary);
    SharedData::setLevelofdifficulty("B");
    open();
    EXPECT_EQ(questions(), (QStringList{"説明A", "説明C", "説明"}));

    SharedData::setLevelofdifficulty("Z");
    open();
    EXPECT_TRUE(questions().isEmpty());
    app.tap("anscheck_btn");
    EXPECT_TRUE(app.isShown("quiz_btn"));
}

}  // namespace kalvo::test
