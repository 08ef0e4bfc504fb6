#include "KeywordLesson.h"
#include "activities/puzzle/LetterBoard.h"
#include "support/driver/AppDriver.h"

namespace kalvo::test {
namespace {

class Puzzle : public testing::Test {
protected:
    Puzzle() { app.start(); }

    void open() { app.changeView("Activity_Puzzle"); }
    void resize(QSize size) {
        app.resize(size);
        app.advance(200);
    }
    static QString slot(int index) { return "slot" + QString::number(index); }
    // The first tile still on show that has this letter.
    QString tile(const QString& letter) {
        for (int index = 0;; ++index) {
            const QString name = "tile" + QString::number(index);
            if (app.text(name) == letter && app.isShown(name))
                return name;
        }
    }
    QString shownLetters() {
        QString letters;
        for (int index = 0; app.isShown(slot(index)); ++index) {
            const QString box = slot(index) + "/correctId/kwTextLabelId";
            letters += app.isShown(box) ? app.text(box) : "_";
        }
        return letters;
    }

    AppDriver app;
};

}  // namespace

TEST(LetterBoard, SplitsIntoWholeCharacters) {
    Random random(1);
    EXPECT_EQ(LetterBoard::of("𠮷田 か\u3099", random).letters, (QStringList{"𠮷", "田", " ", "か\u3099"}));
    EXPECT_TRUE(LetterBoard::of({}, random).tiles.isEmpty());
}

TEST(LetterBoard, IsNotDealtInTheKeywordsOwnOrderWhileAnotherOrderExists) {
    Random random(1);
    for (const auto& [keyword, hasAnotherOrder] :
         {std::pair{"端子", true}, {"ケーー", true}, {"端", false}, {"ーー", false}}) {
        for (int deal = 0; deal < 20; ++deal) {
            const LetterBoard board = LetterBoard::of(keyword, random);
            ASSERT_EQ(board.tiles != board.letters, hasAnotherOrder) << keyword;
        }
    }
}

TEST_F(Puzzle, SampleKeywordsAreRebuiltAtEverySize) {
    holdSampleLesson();
    open();
    for (const QSize size : {tabletSize, phoneSize, portraitSize}) {
        resize(size);
        app.pointer = size == tabletSize ? AppDriver::Pointer::Mouse : AppDriver::Pointer::Finger;
        const QString keyword = keywordFor(app.text("tileDescription"));
        ASSERT_GE(keyword.size(), 2);
        for (int index = 0; index < keyword.size(); ++index) {
            if (index == 1)
                app.saveScreen(QString("activities/puzzle-%1").arg(size.width()));
            app.dragOnto(tile(keyword[index]), slot(index));
        }
        EXPECT_EQ(shownLetters(), keyword);
        app.tap("btn_next");
    }
    app.tap("btn_close");
    EXPECT_TRUE(app.isShown("fMenuView"));
}

TEST_F(Puzzle, OnlyAnEmptySlotOfTheSameLetterTakesATile) {
    holdDictionary(kwstring("ケーブルー", "説明"));
    open();
    const QRectF home = app.rect(tile("ケ"));
    app.dragOnto(tile("ケ"), slot(1));
    app.dragOnto(tile("ケ"), "tileDescription");
    EXPECT_EQ(app.rect(tile("ケ")), home);
    app.dragOnto(tile("ー"), slot(4));
    app.dragOnto(tile("ー"), slot(4));
    EXPECT_EQ(shownLetters(), "____ー");
    app.dragOnto(tile("ー"), slot(1));
    EXPECT_EQ(shownLetters(), "_ー__ー");

    app.tap("btn_correct");
    EXPECT_EQ(shownLetters(), "ケーブルー");
    EXPECT_FALSE(app.isShown("tile0"));
    app.tap("btn_restart");
    EXPECT_EQ(shownLetters(), "_____");
    EXPECT_EQ(app.rect(tile("ケ")), home);
}

TEST_F(Puzzle, ALongKeywordGetsMoreRowsAndTheLayoutFollowsAResizeLate) {
    const QString keyword = "非同期転送モード方式の広帯域統合デジタル通信網";
    holdDictionary(kwstring(keyword, "固定長のセルで音声も映像もまとめて運ぶ網。"));
    open();
    struct Case {
        QSize window;
        QSizeF description;
        int columns;
    };
    for (const auto& [window, description, columns] : {Case{portraitSize, {728, 437}, 6},
                                                       {{700, 700}, {660, 275}, 10},
                                                       {phoneSize, {804, 120}, 10},
                                                       {tabletSize, {984, 309}, 10}}) {
        app.resize(window);
        app.advance(199);
        EXPECT_NE(app.rect("tileDescription").size(), description);
        app.advance(1);
        EXPECT_EQ(app.rect("tileDescription").size(), description);
        EXPECT_EQ(app.rect(slot(columns)).left(), app.rect(slot(0)).left());
        app.saveScreen(QString("activities/puzzle-long-%1").arg(window.width()));
        app.dragOnto(tile("網"), slot(22));
        EXPECT_TRUE(shownLetters().endsWith("_網"));
        app.tap("btn_restart");
    }
}

TEST_F(Puzzle, WithoutKeywordsOnlyCloseWorks) {
    holdDictionary({});
    open();
    EXPECT_TRUE(app.isShown("AlertGroup"));
    for (const char* button : {"btn_restart", "btn_next", "btn_correct"})
        EXPECT_FALSE(app.property(button, "enabled").toBool()) << button;
    app.saveScreens("activities/puzzle-empty");
    app.tap("btn_close");
    EXPECT_TRUE(app.isShown("fMenuView"));
}

}  // namespace kalvo::test
