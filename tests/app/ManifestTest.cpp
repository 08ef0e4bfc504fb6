#include "app/menu/Manifest.h"

#include <QStringList>

#include "support/Test.h"

namespace kalvo::test {
namespace {

QString outline(const MyObj& node) {
    QStringList children;
    for (const MyObj& child : node.children)
        children << outline(child);
    return node.name + (node.href.isEmpty() ? "" : '=' + node.href) +
           (children.isEmpty() ? "" : '(' + children.join(' ') + ')');
}

}  // namespace

TEST(Manifest, ReadsFourLevelsByLocalNames) {
    const auto item = [](const QByteArray& title, const QByteArray& below = {}) {
        return R"(<c:item identifier="i" identifierref="r"><c:title>)" + title + "</c:title>" + below +
               "</c:item>";
    };
    const auto tree = readManifest(
        "\xef\xbb\xbf<c:manifest xmlns:c='urn:x'><c:organizations><c:organization>" +
        item("1", item("2", item("3", item("4", item("5")))) + item("a:b")) +
        "</c:organization><c:organization>" +
        "<item identifierref='none'><title>second</title></item></c:organization></c:organizations>"
        "<resources><resource identifier='r' href='x:y'/></resources></c:manifest>");
    ASSERT_TRUE(tree);
    EXPECT_EQ(outline(*tree), "root(1(2(3=x:y(4=x:y)) a:b=x:y) second)");
    EXPECT_FALSE(readManifest("<html>Not found</html>"));
}

}  // namespace kalvo::test
