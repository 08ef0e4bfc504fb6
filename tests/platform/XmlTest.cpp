#include "platform/Xml.h"

#include "support/Test.h"

namespace kalvo::test {

TEST(Xml, ReadsByLocalNamesAndKeepsIdeographicSpaces) {
    const auto document = xml::parse(
        "\xEF\xBB\xBF<m:a xmlns:m='u' xmlns:id='v' m:id='7'><m:b> 　一 <b>二</b>\n</m:b><b>三</b></m:a>");
    ASSERT_TRUE(document);
    const xml::Node root = xml::child(**document, "a");
    EXPECT_EQ(xml::attribute(root, "id"), "7");
    EXPECT_EQ(xml::children(root, "b").size(), 2u);
    QStringList texts;
    for (xml::Node node : xml::descendants(root, "b"))
        texts << xml::text(node);
    EXPECT_EQ(texts.join('|'), "　一二|二|三");
    EXPECT_EQ(xml::text(xml::child(root, "missing")), "");
}

TEST(Xml, RefusesBrokenAndAbsurdlyDeepFiles) {
    EXPECT_FALSE(xml::parse(""));
    EXPECT_FALSE(xml::parse("<a><b></a>"));
    const auto nested = [](int levels) {
        return xml::parse(QByteArray("<a>").repeated(levels) + "x" + QByteArray("</a>").repeated(levels));
    };
    ASSERT_TRUE(nested(100));
    EXPECT_EQ(xml::text(**nested(100)), "x");
    EXPECT_FALSE(nested(101));
    EXPECT_FALSE(nested(200'000));
}

}  // namespace kalvo::test
