#include <QColor>
#include <QSet>

#include "KeywordLesson.h"
#include "activities/ddquiz/BoardCycle.h"
#include "player/quiz/KeywordPairs.h"
#include "support/driver/AppDriver.h"

namespace kalvo::test {
namespace {

QString named(const char* kind, int row) {
    return kind + QString::number(row);
}

class DragAndDropQuiz : public testing::Test {
protected:
    DragAndDropQuiz() { app.start(); }

    void open() { app.changeView("Activity_DDQuiz"); }
    QString label(const QString& item) { return app.property(item, "label").toString(); }
    QStringList labels(const char* kind) {
        QStringList texts;
        for (int row = 0; app.isShown(named(kind, row)); ++row)
            texts << label(named(kind, row));
        return texts;
    }
    QString border(const QString& tile) { return app.property(tile, "borderColor").value<QColor>().name(); }
    QString tile(const QString& keyword) { return named("keyword", labels("guide").indexOf(keyword)); }
    QString target(const QString& text) { return named("description", labels("description").indexOf(text)); }
    bool isHome(const QString& tile) {
        return app.rect(tile) == app.rect("guide" + tile.right(1)) && !app.isShown(tile + "/correctlabel") &&
               !app.isShown(tile + "/wronglabel");
    }
    void solveBoard() {
        for (const QString& description : labels("description")) {
            const QString keyword = keywordFor(description);
            app.dragOnto(tile(keyword), target(description));
            EXPECT_TRUE(app.isShown(tile(keyword) + "/correctlabel"));
            EXPECT_EQ(label(tile(keyword)), keyword + "\n\n" + description);
            EXPECT_EQ(app.rect(tile(keyword)), app.rect(target(description)));
        }
    }

    AppDriver app;
};

}  // namespace

TEST(BoardCycle, ShowsEveryEntryBeforeAnyComesAgain) {
    struct Case {
        int entries, boardSize, seenOnTwoBoards;
    };
    Random random(5);
    for (const auto [entries, boardSize, seenOnTwoBoards] :
         {Case{0, 0, 0}, {3, 3, 3}, {4, 4, 4}, {6, 4, 6}, {8, 4, 8}}) {
        SCOPED_TRACE(entries);
        BoardCycle cycle(entries);
        QList<QSet<int>> boards;
        for (int count = 0; count < 20; ++count) {
            const QList<int> board = cycle.pickUpShowData(random);
            boards << QSet(board.begin(), board.end());
            ASSERT_EQ(board.size(), boardSize);
            ASSERT_EQ(boards.last().size(), boardSize);
        }
        EXPECT_EQ((boards[0] + boards[1]).size(), seenOnTwoBoards);
        // The second board began a new cycle, which the third completes.
        if (entries == 6) {
            EXPECT_EQ((boards[1] + boards[2]).size(), 6);
        }
        if (entries == 8) {
            EXPECT_EQ((boards[2] + boards[3]).size(), 8);
        }
    }
}

TEST(TileTexts, AreNotDealtWithEachKeywordBesideItsDescriptionWhileAnotherDealExists) {
    struct Case {
        QList<std::pair<QString, QString>> pairs;
        bool hasAnotherDeal;
    };
    Random random(1);
    for (const auto& [pairs, hasAnotherDeal] :
         {Case{{{"電圧", "押す力"}, {"電流", "流れる量"}}, true},
          {{{"電圧", "押す力"}, {"電流", "流れる量"}, {"抵抗", "流れにくさ"}, {"電力", "仕事率"}}, true},
          {{{"電圧", "押す力"}}, false},
          {{{"端子", "接続点"}, {"端子", "接続点"}}, false}}) {
        SCOPED_TRACE(pairs.size());
        Keywords entries;
        QHash<QString, QString> descriptionOf;
        for (const auto& [keyword, description] : pairs) {
            entries << Keyword{.keyword = keyword, .description = {{description}}};
            descriptionOf[keyword] = description;
        }
        TileTexts board = TileTexts::of(entries);
        for (int deal = 0; deal < 20; ++deal) {
            board.shuffle(random, AnswerMap(entries));
            bool solved = true;
            for (qsizetype row = 0; row < pairs.size(); ++row)
                solved = solved && board.descriptions[row] == descriptionOf[board.keywords[row]];
            ASSERT_EQ(solved, !hasAnotherDeal) << deal;
        }
    }
}

TEST_F(DragAndDropQuiz, TheWholeDictionaryIsPlayedBoardByBoardAtEverySize) {
    holdSampleLesson();
    open();
    app.saveScreens("activities/ddquiz");
    QStringList seen;
    for (const QSize size : {tabletSize, phoneSize, portraitSize}) {
        app.resize(size);
        app.pointer = size == tabletSize ? AppDriver::Pointer::Mouse : AppDriver::Pointer::Finger;
        seen += labels("guide");
        solveBoard();
        app.saveScreen(QString("activities/ddquiz-solved-%1").arg(size.width()));
        app.tap("btn_next");
    }
    // Level marks hide nothing here.
    seen.removeDuplicates();
    EXPECT_EQ(seen.size(), 12);
    EXPECT_LT(app.rect("description3").bottom(), app.rect("guide0").top());
    app.saveScreen("activities/ddquiz-portrait");
    app.tap("btn_close");
    EXPECT_TRUE(app.isShown("fMenuView"));
}

TEST_F(DragAndDropQuiz, AWrongTileGivesWayARightOneStaysAndStrayTilesGoHome) {
    holdDictionary(kwstring("電圧", "押す力") + kwstring("電流", "流れる量") +
                   kwstring("抵抗", "流れにくさ"));
    open();
    const QString volt = tile("電圧"), ampere = tile("電流"), ohm = tile("抵抗");
    EXPECT_EQ(border(ampere), "#666666");
    app.dragOnto(ampere, target("押す力"));
    EXPECT_TRUE(app.isShown(ampere + "/wronglabel"));
    // Lifting it cleared its result, and a wrong answer keeps the colours.
    EXPECT_EQ(border(ampere), "#333333");
    app.dragOnto(volt, ampere);
    EXPECT_TRUE(isHome(ampere));
    app.dragOnto(ohm, volt);
    EXPECT_TRUE(isHome(ohm));
    EXPECT_TRUE(app.isShown(volt + "/correctlabel"));
    EXPECT_EQ(border(volt), "#ff6600");

    app.dragOnto(ohm, target("流れる量"));
    const QPointF aim = app.rect(target("流れにくさ")).center();
    app.press(app.reach(ampere));
    app.moveTo(aim);
    app.saveScreen("activities/ddquiz-dragging");
    EXPECT_LT((app.rect(ampere).center() - aim).manhattanLength(), 3);
    app.cancelTouch();
    EXPECT_TRUE(isHome(ampere));

    for (const char* elsewhere : {"header", "guide0"}) {
        app.dragOnto(volt, target("押す力"));
        app.dragOnto(volt, elsewhere);
        EXPECT_TRUE(isHome(volt)) << elsewhere;
        EXPECT_EQ(label(volt), "電圧");
    }
    EXPECT_EQ(border(volt), "#333333");
    app.tap("btn_reset");
    EXPECT_TRUE(isHome("keyword0") && isHome("keyword1") && isHome("keyword2"));
    EXPECT_EQ(border(volt), "#666666");
    solveBoard();
}

TEST_F(DragAndDropQuiz, TwinKeywordsKeepTheirOwnHomesAndTheLaterDescription) {
    holdDictionary(kwstring("端子", "前の説明") + kwstring("端子", "後の説明"));
    open();
    app.dragOnto("keyword0", target("前の説明"));
    app.dragOnto("keyword1", target("後の説明"));
    EXPECT_TRUE(app.isShown("keyword0/wronglabel") && app.isShown("keyword1/correctlabel"));
    app.dragOnto("keyword0", "header");
    app.dragOnto("keyword1", "header");
    EXPECT_TRUE(isHome("keyword0") && isHome("keyword1"));

    holdDictionary({});
    open();
    app.tap("btn_next");
    app.tap("btn_reset");
    EXPECT_TRUE(labels("guide").isEmpty());
}

}  // namespace kalvo::test
