// Files in which one element comes so often that a reader which compares each with each, or keeps
// each once for every other, would run for hours or out of memory.

#include "activities/scoredtest/QuestionDraw.h"
#include "activities/trainer/QtpItemFile.h"
#include "connector/SoapAnswer.h"
#include "law/search/LawRows.h"
#include "law/study/WordingLayout.h"
#include "platform/Random.h"
#include "player/lesson/ScoXmlManager.h"
#include "player/scenes/panel/PanelClass.h"
#include "support/Test.h"

namespace kalvo::test {
namespace {

constexpr int many = 200'000;

// The piece many times, with its "#" counting from 1.
QByteArray numbered(const QByteArray& piece) {
    QByteArray pieces;
    for (int number = 1; number <= many; ++number)
        pieces += QByteArray(piece).replace('#', QByteArray::number(number));
    return pieces;
}

TEST(OversizedFiles, NestedMiniExplanationListsGiveEachItemOnce) {
    ASSERT_TRUE(ScoXmlManager::hold(
        "<a><item/><miniexplanation><miniexplanation><item/></miniexplanation></miniexplanation></a>"));
    EXPECT_EQ(ScoXmlManager::miniexplanationItemNodes().size(), 1u);
}

TEST(OversizedFiles, APanelLaysOutOnlyItsBeginning) {
    const auto file = xml::parse("<panel><keyword>" + QByteArray(many, 'W') + "</keyword>" +
                                 numbered("<keyword>#</keyword>") + "</panel>");
    const PanelClass panel({800, 600}, (*file)->document_element());
    ASSERT_EQ(panel.items().size(), 100);
    EXPECT_EQ(panel.items()[0].text.size(), 3000);
}

TEST(OversizedFiles, ARecordKeepsItsFirstFields) {
    const SoapAnswer answer("<Envelope><Body><queryResponse><result><records><type>User</type>" +
                                numbered("<f#>#</f#>") +
                                "</records></result></queryResponse></Body></Envelope>",
                            "query");
    const CrmRecord record = answer.records().at(0);
    EXPECT_EQ(record.fields().size(), 200u);
    EXPECT_EQ(record.text("f7"), "7");
}

TEST(OversizedFiles, ATestIsDrawnFromTheLastOfManyParagraphs) {
    QtiTestList list{.chapterIdNum = 1, .qtiTestItemArray = QList<int>(many)};
    list.qtiTestItemArray.last() = 1;
    const QByteArray paragraphs = numbered("<paragraph id='#'><item id='#'/></paragraph>");
    Random random(1);
    const auto drawn =
        drawQuestions(list, "<a><chapter id='1'>" + paragraphs + "</chapter></a>", false, random);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->value(0).id, "200000");
}

TEST(OversizedFiles, TheTrainersRepeatedNumbersDoNotMultiplyWithoutEnd) {
    QtpItemFile file{.items = QList<QtpItem>(300, {.no = "1"})};
    file.keepItems(QStringList(300, "1"));
    EXPECT_EQ(file.items.size(), 10'000);
}

TEST(OversizedFiles, EachOfManyArticlesFindsItsChapter) {
    const auto articles =
        readLawContent("<a><index>" + numbered("<chapter no='#' label='c#'/>") + "</index><provision>" +
                       numbered("<article chapter='#'/>") + "</provision></a>");
    EXPECT_EQ(articles->last().courseName, "第200000章 c200000");
}

TEST(OversizedFiles, AnEndlessParagraphIsLaidOutWhole) {
    const QString text = "あ" + QString("𠮷").repeated(5000);
    const WordingLayout layout =
        layOutWording({{WordingRun::Text, text}, {WordingRun::Keyword, "語"}}, 1, 700, 92);
    QString laidOut;
    for (const WordingLayout::Piece& piece : layout.pieces) {
        EXPECT_TRUE(piece.text.isValidUtf16());
        laidOut += piece.text;
    }
    EXPECT_EQ(laidOut, text);
    EXPECT_EQ(layout.dropTargets.size(), 1);
}

TEST(OversizedFiles, ALawsItemDeclaresEachOfManyPrefixesOnce) {
    LawRows rows;
    rows.setLaw(*readEgovLaw("<a" + numbered(" xmlns:p#='u'") + "><AppdxTable xmlns:p1='own'/></a>"));
    const QByteArray item = rows.displayXml(0);
    EXPECT_TRUE(item.startsWith(R"(<AppdxTable xmlns:p1="own" xmlns:p2="u")"));
    EXPECT_EQ(item.count("xmlns:"), many);
}

}  // namespace
}  // namespace kalvo::test
