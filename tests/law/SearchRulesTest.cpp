#include <QXmlStreamReader>

#include "law/search/LawCatalogue.h"
#include "law/search/LawRows.h"
#include "support/Test.h"

namespace kalvo::test {
namespace {

QByteArray lawOf(const QByteArray& articles) {
    return "<Law><MainProvision>" + articles + "</MainProvision></Law>";
}

QString outline(const QByteArray& file) {
    const auto law = readEgovLaw(file);
    if (!law)
        return "no law";
    QStringList rows;
    for (const LawItem& item : law->items)
        rows << item.articleID + item.LabelName + item.refNum1;
    return rows.join('|');
}

bool isWellFormed(const QByteArray& document) {
    QXmlStreamReader reader(document);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

}  // namespace

TEST(EgovLaw, ListsItsItemsFromAPlainOrAnEscapedFile) {
    const QByteArray article =
        "<Article "
        "Num='1_2'><ArticleCaption>(A&amp;B&lt;)</ArticleCaption><ArticleTitle>一</ArticleTitle></Article>";
    const QString simple = lawOf("<Article Num=\"3\"><ArticleTitle>三</ArticleTitle></Article>");
    const std::pair<QByteArray, const char*> cases[] = {
        {lawOf("<Chapter>" + article + "</Chapter>"), "一(A&B<)1_2"},
        {"\xef\xbb\xbf<Root><Text>" + ("<?xml version='1.0'?>" + simple).toHtmlEscaped().toUtf8() +
             "</Text></Root>",
         "三3"},
        {"<Law><AppdxStyle><AppdxStyleTitle>様式</AppdxStyleTitle></"
         "AppdxStyle><AppdxTable><AppdxTableTitle>表"
         "</AppdxTableTitle></AppdxTable><SupplProvision>" +
             article + "</SupplProvision><SupplProvision AmendLawNum='改'/>" + simple.toUtf8() + "</Law>",
         "三3|附　則()|附　則(改)|別　表表|附則別表様式"},
        {"<html><body>Not found</body></html>", "no law"},
        {lawOf(article).chopped(3), "no law"},
        {"", "no law"},
    };
    for (const auto& [file, rows] : cases)
        EXPECT_EQ(outline(file), rows) << file.data();
}

TEST(LawRows, SearchesTheWordingAndMarksWhatItFinds) {
    struct Case {
        QStringList words;
        QByteArray marked;  // with brackets for the marks; empty when nothing is found
    };
    const QByteArray body = "<S n=\"1\">ああああ&lt;&amp;<Ruby>較<Rt>こう</Rt></Ruby>正</S>";
    const auto with = [&](const char* from, const char* to) { return QByteArray(body).replace(from, to); };
    const Case cases[] = {
        {{"ああ"}, with("ああああ", "[ああ][ああ]")},
        {{"<&"}, with("&lt;&amp;", "[&lt;&amp;]")},
        {{"較正"}, with("較", "[較]").replace("正", "[正]")},
        {{"あああ", "&"}, with("ああああ&lt;&amp;", "[あああ]あ&lt;[&amp;]")},
        {{"あ<", "<&"}, with("あ&lt;&amp;", "[あ][&lt;&amp;]")},
        {{"見見"}, body},  // runs from the caption into the wording
        {{"正", "なし", "&"}, with("&amp;", "[&amp;]")},
        {{"Ruby"}, ""},
        {{"1"}, ""},
        {{"amp"}, ""},
        {{"正", "Search"}, ""},
    };
    const QByteArray start = "<Article><ArticleCaption>見</ArticleCaption>";
    LawRows rows;
    rows.setLaw(*readEgovLaw(lawOf(start + body + "</Article>")));
    for (const auto& [words, marked] : cases) {
        SCOPED_TRACE(words.join(' '));
        rows.showAll();
        for (const QString& word : words)
            rows.search(word);
        ASSERT_EQ(rows.rowCount(), marked.isEmpty() ? 0 : 1);
        if (!marked.isEmpty()) {
            EXPECT_EQ(rows.displayXml(0).replace("<SearchKeyword>", "[").replace("</SearchKeyword>", "]"),
                      start + marked + "</Article>");
        }
    }
}

TEST(LawRows, AnItemIsWellFormedOutOfItsDocument) {
    LawRows rows;
    rows.setLaw(*readEgovLaw("<e:Law xmlns:e='urn:e'><e:AppdxTable><![CDATA[a<b]]></e:AppdxTable></e:Law>"));
    rows.search("<");
    EXPECT_TRUE(isWellFormed(rows.displayXml(0))) << rows.displayXml(0).data();
}

TEST(LawCatalogue, RefusesNamesThatLeadOutOfTheCache) {
    const auto catalogue = readLawCatalogue(
        R"([{"data": "a.xml", "dataPathHtml": "../a.html", "dataPathCss": "a.css"},
            {"data": "../kalvo.db"}, {"data": "..\\a"}, {"data": 1}, 2])");
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(catalogue->lawFiles, (QStringList{"a.xml", "", "", "", ""}));
    EXPECT_EQ(catalogue->dataPathHtml + catalogue->dataPathCss, "a.css");
    EXPECT_FALSE(readLawCatalogue("{}"));
}

}  // namespace kalvo::test
