/*
 * Checks the rules behind the law study directly on its classes, without starting the app: the
 * names of places in a law, the layout of wording with blanks, the marking of tiles and the order
 * of parts. Wordings are written in a short notation that wordingOf turns into runs, and
 * baselinesOf reduces a layout to the heights of its lines. The board and the part order draw on a
 * random source with a fixed seed, so that runs repeat.
 */
#include <QFontMetricsF>

#include "law/study/BlankBoard.h"
#include "law/study/PartOrder.h"
#include "law/study/WordingLayout.h"
#include "platform/Random.h"
#include "support/Test.h"

namespace kalvo::test {
namespace {

// "a[b]/c": the keyword b between two texts, with a line break after it.
Wording wordingOf(const QString& source) {
    Wording wording;
    for (const QString& line : source.split('/')) {
        // The wording is empty only before the first line, since even an empty line adds one empty
        // text run. "甲/乙//丙" therefore has two breaks with an empty run between them.
        if (!wording.isEmpty())
            wording.append(WordingRun{WordingRun::Break});
        // With both brackets made alike, the odd pieces are the keywords: "甲[一]乙" splits into 甲,
        // 一, 乙. A line that opens with a keyword gets an empty text first, which keeps the count
        // right.
        const QStringList runs = QString(line).replace(']', '[').split('[');
        for (int i = 0; i < runs.size(); ++i)
            wording.append({i % 2 ? WordingRun::Keyword : WordingRun::Text, runs[i]});
    }
    return wording;
}

QList<double> baselinesOf(const WordingLayout& layout) {
    QList<double> baselines;
    for (const auto& piece : layout.pieces) {
        // Pieces of one line share exactly the same y, so comparing doubles for equality is enough
        // here.
        if (!baselines.contains(piece.origin.y()))
            baselines << piece.origin.y();
    }
    return baselines;
}

}  // namespace

TEST(LawContent, NamesAnArticlesPlaceInTheLaw) {
    // A subsection counts only beneath a section, so the fourth case stops at the chapter. Numbers
    // that the index lacks keep their place in the name with an empty label, as in the last case.
    const std::pair<QByteArray, const char*> cases[] = {
        {"chapter='1'", "第1章 総則"},
        {"chapter='1' section='2'", "第1章 総則　第2節 配線"},
        {"chapter='1' section='2' subsection='3'", "第1章 総則　第2節 配線　第3款 屋内"},
        {"chapter='1' subsection='3'", "第1章 総則"},
        {"chapter='9' section='2'", "第9章 　第2節 "},
    };
    for (const auto& [place, name] : cases) {
        const auto articles = readLawContent(
            "<x><index><chapter no='1' label='総則'><a no='2' label='配線'><b no='3' "
            "label='屋内'/></a></chapter>"
            "</index><provision><article/></provision><provision><article " +
            place + "/></provision></x>");
        ASSERT_TRUE(articles);
        // The article under test comes second, after one without a place. value gives an empty
        // article if the index is missing, so the check fails instead of crashing.
        EXPECT_EQ(articles->value(1).courseName, name);
    }
}

TEST(WordingLayout, GivesLinesWithBlanksMoreRoom) {
    struct Case {
        const char* source;
        int blankCount;
        QList<double> baselines;
        int targets;
    };
    // Plain lines lie 30 apart, and a line with a blank takes 40 more above and 40 more below. The
    // first line thus moves from 50 to 90, a plain line after it stands at 90 + 30 + 40 = 160, and
    // a second line with a blank at 90 + 30 + 80 = 200. An empty line takes no height.
    const Case cases[] = {
        {"甲/乙//丙", 0, {50, 80, 110}, 0},
        {"甲[一]乙/丙/[二]丁", 2, {90, 160, 230}, 2},
        {"甲[一]乙/丙[二]丁", 1, {90, 160}, 1},
        {"甲[一]乙/丙[二]丁", 2, {90, 200}, 2},               // the continued line moves down
        {"甲[一]乙乙乙乙乙乙乙乙乙[二]丁", 2, {90, 200}, 2},  // no room for the second blank
    };
    for (const Case& c : cases) {
        const WordingLayout layout = layOutWording(wordingOf(c.source), c.blankCount, 400, 120);
        EXPECT_EQ(baselinesOf(layout), c.baselines) << c.source;
        EXPECT_EQ(layout.dropTargets.size(), c.targets) << c.source;
    }
}

TEST(WordingLayout, AtAnyWidthBlanksStayPutAndClearOfTheWording) {
    const Wording wording = wordingOf(
        "この規則において「[一]」とは、LAN（100BASE-TX）の[二][三]、又は[四]をいう。/"
        "ただし、[五]は、この限りでない。");
    const QFontMetricsF metrics(wordingFont());
    for (double width = 200; width < 700; width += 7) {
        SCOPED_TRACE(width);
        const WordingLayout whole = layOutWording(wording, 5, width, 120);
        // With fewer blanks shown, those that remain must lie exactly where they lie when all five
        // are shown.
        for (int shown = 1; shown < 5; ++shown)
            EXPECT_EQ(layOutWording(wording, shown, width, 120).dropTargets, whole.dropTargets.first(shown));
        for (const QRectF& target : whole.dropTargets)
            EXPECT_LE(target.right(), 22.5 + width);
        for (const auto& [text, origin] : whole.pieces) {
            // A line starts at x = 20, and closing punctuation must not stand there. An empty
            // piece would fail as well, because every string contains the empty one.
            EXPECT_FALSE(origin.x() == 20 && QString("、。」）").contains(text.trimmed().left(1))) << text;
            // The box taken for the text reaches from 18 above the baseline to 2 below it. Three
            // pixels at either end of a blank may overlap it.
            const QRectF ink(origin - QPointF(0, 18), QSizeF(metrics.horizontalAdvance(text), 20));
            for (const QRectF& target : whole.dropTargets)
                EXPECT_FALSE(target.adjusted(3, 0, -3, 0).intersects(ink)) << text;
        }
    }
}

TEST(BlankBoard, JudgesByTextAndForgetsTheMarkOfAMovedTile) {
    Random random(1);
    BlankBoard board({"甲", "乙", "甲", "丙"}, random);
    // place takes the tile first, then the blank. Tile 2 carries the same text as blank 0 expects,
    // so it counts as right there although tile 0 has that text too.
    board.place(2, 0);
    board.place(0, 1);
    board.place(3, 3);
    board.mark();
    const auto state = [&] {
        QString text;
        for (const auto& tile : board.tiles())
            text += tile.isCorrect ? (*tile.isCorrect ? 'o' : 'x') : tile.blank ? '#' : '-';
        return text;
    };
    EXPECT_EQ(state(), "x-oo");

    board.place(0, 0);  // its tile goes home, not to the blank that came free
    // Tile 0 loses its cross on moving and tile 2 its mark on being sent home, while tile 3, which
    // was not touched, keeps its mark.
    EXPECT_EQ(state(), "#--o");
    board.mark();
    EXPECT_EQ(state(), "o--o");
}

TEST(PartOrder, IsCorrectOnlyWithEveryPartInItsOwnPlace) {
    // Choosing 0 and 1 puts both parts in their places but leaves the order unfinished, so it is
    // not correct yet; nor is an order with nothing chosen.
    const std::pair<QList<int>, bool> cases[] = {
        {{0, 1, 2}, true}, {{1, 0, 2}, false}, {{0, 1}, false}, {{2, 0, 1}, false}, {{}, false}};
    Random random(1);
    for (const auto& [choices, isCorrect] : cases) {
        PartOrder order(wordingOf("甲[乙]甲[乙]"), random);
        for (const int part : choices)
            order.choose(part);
        EXPECT_EQ(order.isCorrect(), isCorrect) << testing::PrintToString(choices);
    }
}

}  // namespace kalvo::test
