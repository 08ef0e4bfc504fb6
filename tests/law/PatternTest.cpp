#include "StudyFixture.h"

namespace kalvo::test {

// The patterns, as they are used at each size.
class PatternTest : public StudyTest, public testing::WithParamInterface<QSize> {
protected:
    void SetUp() override { open(GetParam()); }
    void save(const QString& name) {
        app.saveScreen("law/" + name +
                       (GetParam() == phoneSize      ? "-phone"
                        : GetParam() == portraitSize ? "-portrait"
                                                     : ""));
    }
};
INSTANTIATE_TEST_SUITE_P(Sizes, PatternTest, testing::Values(tabletSize, phoneSize, portraitSize),
                         [](const auto& info) { return std::to_string(info.param.width()); });

TEST_P(PatternTest, AllBlanksAreFailedResetSolvedAndRevealed) {
    startPattern(1, "0-0-1-3");
    EXPECT_EQ(app.text("clabel") + app.text("ano") + app.text("alabel"), "第1章 総則第1条（目的）");
    const QList<double> order = homeOrder(4);

    fill(0, 0);
    fill(1, 1);
    fill(2, 1);
    app.drag(app.reach(tile(2)), app.rect("thumbview2").center());
    fill(3, 2);
    app.tap("bMark");
    EXPECT_EQ(board(4), "0o - 1x 2x");
    EXPECT_EQ(app.text("hint"), "採点しました。");
    save("pattern1-marked");
    app.dragOnto(tile(1), blank(2));
    EXPECT_EQ(board(4), "0o - 1x 2x") << "the cover takes no drops";

    app.tap("bReset");
    EXPECT_EQ(board(4), "- - - -");
    EXPECT_EQ(homeOrder(4), order);
    for (int n = 0; n < 4; ++n)
        fill(n, n);
    app.tap("bMark");
    EXPECT_EQ(board(4), "0o 1o 2o 3o");

    app.tap("shuful");
    EXPECT_NE(homeOrder(4), order);
    app.tap("bMark");
    app.tap("bRight");
    EXPECT_EQ(board(4), "0 1 2 3");
    EXPECT_TRUE(app.isShown("thumbviewGroup"));
    EXPECT_EQ(app.text("hint"), "正解を表示しています。");
    save("pattern1-answer");

    app.tap("bNext");
    EXPECT_EQ(app.text("ano") + board(4), "第2条- - - -");
    EXPECT_FALSE(app.isShown("thumbviewGroup"));
    save("pattern1");
    app.tap("bNext");
    EXPECT_FALSE(app.isShown("bNext"));
}

TEST_P(PatternTest, BlanksComeStepByStep) {
    startPattern(2, "0-1-4-7");
    EXPECT_FALSE(app.isShown(blank(1)));
    fill(1, 0);
    app.tap("bMark");
    app.tap("bGo");
    EXPECT_EQ(board(3), "- 0x -");
    save("pattern2");
    if (GetParam() != phoneSize) {
        app.dragOnto(tile(1), blank(1));
        EXPECT_EQ(board(3), "- 1 -");
    }

    app.tap("bReset");
    EXPECT_FALSE(app.isShown(blank(1)));
    for (int n = 0; n < 3; ++n) {
        if (n > 0)
            app.tap("bGo");
        app.dragOnto(tile(n), blank(n));  // the new blank has scrolled into sight by itself
    }
    EXPECT_FALSE(app.isShown("bGo"));
    app.tap("bMark");
    EXPECT_EQ(board(3), "0o 1o 2o");

    app.tap("bNext");
    EXPECT_FALSE(app.isShown(blank(1)));
    app.tap("bRight");
    EXPECT_EQ(app.text("ano") + board(3), "第5条0 1 2");
    EXPECT_FALSE(app.isShown("bGo"));
}

TEST_P(PatternTest, PartsArePutInOrder) {
    startPattern(3, "0-1-4-7");
    EXPECT_FALSE(app.isShown("bNext"));
    choose({0, 2});
    save("pattern3");
    app.tap("bMark");
    EXPECT_TRUE(app.isShown("markWrong"));

    app.tap("bBack");
    EXPECT_FALSE(app.isShown("markWrong"));
    EXPECT_LT(app.rect("part2").y(), std::min(app.rect("part1").y(), app.rect("part3").y()));
    EXPECT_TRUE(app.text("lawText").endsWith("電力線"));
    choose({1, 2, 3});
    app.tap("bMark");
    EXPECT_TRUE(app.isShown("markCorrect"));
    save("pattern3-marked");
    const QString article = app.text("lawText");

    for (const char* button : {"bReset", "shuful", "bBack"}) {
        app.tap(button);
        EXPECT_EQ(app.text("lawText"), "") << button;
        EXPECT_TRUE(app.isShown("part0")) << button;
        app.tap("bRight");
        EXPECT_EQ(app.text("lawText"), article);
        EXPECT_EQ(app.text("hint"), "正解を表示しています。") << button;
        EXPECT_FALSE(app.isShown("part0"));
        app.tap("bMark");
        EXPECT_TRUE(app.isShown("markCorrect"));
    }
}

TEST_F(StudyTest, ADragShowsAnImageAndSurvivesALostTouchAndAResize) {
    open();
    startPattern(2, "0-0-1-3");
    const QRectF home = app.rect(tile(0));
    app.press(home.center());
    app.moveTo(app.reach(blank(0)) + QPointF(20, 15));
    EXPECT_EQ(app.rect(tile(0)), home);
    EXPECT_TRUE(app.rect("dragImage").contains(app.rect(blank(0)).center()));
    app.saveScreen("law/dragging");
    app.cancelTouch();
    EXPECT_FALSE(app.isShown("dragImage"));
    EXPECT_EQ(board(2), "- -");

    app.tap("bGo");
    const QPointF second = app.item(blank(1))->position();
    app.tap("bReset");
    app.resize(phoneSize);
    app.tap("bGo");
    EXPECT_EQ(app.item(blank(1))->position(), second);
}

TEST_F(StudyTest, AnEmptyLastPartAndAVeryLongKeywordAreWithinReach) {
    const QString keyword = QString("長い語句").repeated(9);
    serve(1, 1, "<article><text br='1'>甲</text><br/><keyword>" + keyword.toUtf8() + "</keyword></article>");
    open();
    tapRow(0);
    tapRow(1);
    app.tap("bStart");
    EXPECT_TRUE(app.rect("thumbview2").contains(app.rect(tile(0))));
    app.tap("bTop");

    app.tap("b3");
    app.tap("bStart");
    EXPECT_EQ(app.text("part0/ddkwBtn"), "甲" + keyword);
    EXPECT_NE(app.text("part1/ddkwBtn"), "");
    choose({0, 1});
    app.tap("bMark");
    EXPECT_EQ(app.text("lawText"), "甲\n" + keyword);
    EXPECT_TRUE(app.isShown("markCorrect"));
}

}  // namespace kalvo::test
