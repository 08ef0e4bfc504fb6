#include "law/search/EgovLaw.h"

#include "law/search/ItemWording.h"

namespace kalvo {
namespace {

QString childWording(xml::Node parent, std::string_view name) {
    return QString::fromStdString(itemWording(xml::child(parent, name))).trimmed();
}

std::vector<LawItem> itemsOf(xml::Node root) {
    std::vector<LawItem> articles, provisions, tables, styles;
    root.find_node([&](xml::Node node) {
        const std::string_view name = xml::localName(node);
        if (name == "Article" && xml::liesIn(node, "MainProvision"))
            articles.push_back({childWording(node, "ArticleTitle"), childWording(node, "ArticleCaption"),
                                xml::attribute(node, "Num"), node});
        else if (name == "SupplProvision")
            provisions.push_back({"附　則", '(' + xml::attribute(node, "AmendLawNum") + ')', {}, node});
        else if (name == "AppdxTable")
            tables.push_back({"別　表", childWording(node, "AppdxTableTitle"), {}, node});
        else if (name == "AppdxStyle")
            styles.push_back({"附則別表", childWording(node, "AppdxStyleTitle"), {}, node});
        return false;
    });
    for (const auto* others : {&provisions, &tables, &styles})
        articles.insert(articles.end(), others->begin(), others->end());
    return articles;
}

Result<EgovLaw> readAsItStands(const QByteArray& bytes) {
    const auto document = xml::parse(bytes);
    if (!document)
        return document.error();
    EgovLaw law{*document, itemsOf(**document)};
    if (law.items.empty())
        return Error{"holds no law"};
    return law;
}

QByteArray unescaped(QByteArray bytes) {
    return bytes.replace("&apos;", "'")
        .replace("&quot;", "\"")
        .replace("&amp;", "&")
        .replace("&lt;", "<")
        .replace("&gt;", ">");
}

}  // namespace

Result<EgovLaw> readEgovLaw(const QByteArray& bytes) {
    // Unescaping first would break a plain law that has a "&" or "<" in its wording.
    auto law = readAsItStands(bytes);
    return law ? std::move(law) : readAsItStands(unescaped(bytes));
}

}  // namespace kalvo
