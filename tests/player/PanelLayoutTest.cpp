#include <QFontDatabase>

#include "player/scenes/panel/PanelClass.h"
#include "player/scenes/sceneKeyword.h"
#include "support/TempFiles.h"
#include "support/Test.h"

namespace kalvo::test {
namespace {

class PanelLayout : public testing::Test {
protected:
    PanelLayout() { QFontDatabase::addApplicationFont(m_files.installPath("fonts/ipagp.ttf")); }

    // One item for each letter of `kinds`, of that many full-width characters; "-" is one without text.
    static QList<PanelItemClass> itemsOf(const QString& type, const QString& kinds, int length = 5) {
        QString markup = "<panel type='" + type + "'>";
        for (const QChar kind : kinds) {
            markup +=
                kind == '-'
                    ? QString("<keyword type='e'/>")
                    : QString("<keyword type='%1'>%2</keyword>").arg(kind, QString("電").repeated(length));
        }
        const xml::Document document = *xml::parse(QString(markup + "</panel>").toUtf8());
        return PanelClass({800, 600}, document->first_child()).items();
    }
    static int gapAbove(const QList<PanelItemClass>& items, int i) {
        return items[i].rect.y() - items[i - 1].rect.y() - items[i - 1].rect.height();
    }

    TempFiles m_files;
};

TEST_F(PanelLayout, KeywordBoxesAreCentredUnderTheTitleInOneOfThreeWidths) {
    const auto items = itemsOf("02", "tkkk", 11);
    EXPECT_EQ(items[0].rect.topLeft(), QPoint(38, 2));
    EXPECT_EQ(items[0].rect.width(), 724);
    EXPECT_EQ(items[1].rect.topLeft(), QPoint(198, items[0].rect.height() + 35));
    EXPECT_EQ(gapAbove(items, 3), 33);

    for (const auto& [length, width] : {std::pair{11, 404}, {15, 504}, {18, 604}, {23, 604}})
        EXPECT_EQ(itemsOf("02", "k", length)[0].rect.width(), width);
    EXPECT_GT(itemsOf("02", "k", 23)[0].rect.height(), 1.8 * items[1].rect.height());
    EXPECT_EQ(gapAbove(itemsOf("02", QString(20, 'k')), 1), 0);
}

TEST_F(PanelLayout, ArrowsGoBetweenStepsAndBeforeExplanations) {
    const QString cases[][3] = {
        {"04", "tkkk", "tk>k>k"}, {"04", "kkk", "kk>k"}, {"07", "t-ee", "t|e|e"}, {"06", "ke", "tt"}};
    for (const auto& [type, kinds, expected] : cases) {
        QString found;
        for (const PanelItemClass& item : itemsOf(type, kinds))
            found += "tkew|>"[int(item.kind)];
        EXPECT_EQ(found, expected);
    }
}

TEST_F(PanelLayout, ExplanationsAreNumberedAndPlacedByTheType) {
    EXPECT_EQ(itemsOf("03", "te-e", 1)[2].text, "② 電");
    EXPECT_EQ(itemsOf("08", "tee", 1)[2].text, "ｂ： 電");
    EXPECT_EQ(itemsOf("09", "tee", 1)[2].text, "◇ 電");
    EXPECT_EQ(itemsOf("03", "tke")[1].rect.x(), 20);
    EXPECT_EQ(itemsOf("03", "tke")[2].rect.x(), 43);
    EXPECT_EQ(itemsOf("05", "tke")[2].rect.x(), 40);
    EXPECT_EQ(gapAbove(itemsOf("05", "tke"), 2), 0);

    for (const auto& items : {itemsOf("01", "te"), itemsOf("01", "teee"), itemsOf("06", "t")})
        EXPECT_NEAR(items[items.size() > 1].rect.top() + items.last().rect.bottom(), 599, 1);
}

TEST_F(PanelLayout, IdeographicSpacesIndentAndLeaveALineFree) {
    const auto document =
        *xml::parse("<panel><keyword type='e'>　</keyword><keyword type='e'>　注</keyword></panel>");
    const auto items = PanelClass({800, 600}, document->first_child()).items();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[1].text, "　注");
}

TEST(KeywordPanel, HasOneColumnForUpToSixKeywordsAndElseTwo) {
    const struct {
        int index, count;
        QPointF corner;
    } cases[] = {{0, 4, {160, 73.75}}, {1, 4, {160, 161.25}}, {5, 6, {160, 380 - 175.0 / 6}},
                 {0, 7, {20, 111.25}}, {1, 7, {300, 111.25}}, {6, 7, {20, 373.75}},
                 {0, 13, {20, 55}}};
    for (const auto& each : cases)
        EXPECT_EQ(sceneKeyword::boxOf(each.index, each.count), QRectF(each.corner, QSizeF(263, 40)))
            << each.count;
}

}  // namespace
}  // namespace kalvo::test
