#include "law/study/LawContent.h"

#include <map>

#include "platform/Xml.h"

namespace kalvo {
namespace {

// Each heading of the index, by the one above it and its own number. Of two alike the first counts.
using Headings = std::map<std::pair<xml::Node, QString>, xml::Node>;

Headings headingsOf(xml::Node index) {
    Headings headings;
    index.find_node([&](xml::Node node) {
        headings.try_emplace({node.parent(), xml::attribute(node, "no")}, node);
        return false;
    });
    return headings;
}

// A number that the index lacks leaves its part without a label.
QString courseNameOf(xml::Node article, xml::Node index, const Headings& headings) {
    static const std::pair<const char*, QString> levels[] = {
        {"chapter", "章"}, {"section", "節"}, {"subsection", "款"}};
    QStringList parts;
    xml::Node heading = index;
    for (const auto& [attribute, unit] : levels) {
        if (!parts.isEmpty() && !article.attribute(attribute))
            break;
        const QString no = xml::attribute(article, attribute);
        const auto found = headings.find({heading, no});
        heading = found == headings.end() ? xml::Node() : found->second;
        parts << "第" + no + unit + ' ' + xml::attribute(heading, "label");
    }
    return parts.join("　");
}

Wording wordingOf(xml::Node article) {
    Wording wording;
    for (const xml::Node node : article.children()) {
        const std::string_view name = xml::localName(node);
        if (name == "text")
            wording.append({WordingRun::Text, xml::text(node), xml::attribute(node, "br") == "1"});
        else if (name == "keyword")
            wording.append({WordingRun::Keyword, xml::text(node)});
        else if (name == "br")
            wording.append(WordingRun{WordingRun::Break});
    }
    return wording;
}

}  // namespace

Result<QList<LawArticle>> readLawContent(const QByteArray& bytes) {
    const auto document = xml::parse(bytes);
    if (!document)
        return document.error();

    const xml::Node root = (*document)->document_element();
    const xml::Node index = xml::child(root, "index");
    const Headings headings = headingsOf(index);
    QList<LawArticle> articles;
    for (const xml::Node provision : xml::children(root, "provision")) {
        for (const xml::Node article : xml::children(provision, "article")) {
            articles.append({xml::attribute(article, "no"), xml::attribute(article, "label"),
                             courseNameOf(article, index, headings), wordingOf(article)});
        }
    }
    return articles;
}

QStringList keywordsOf(const Wording& wording) {
    QStringList keywords;
    for (const WordingRun& run : wording) {
        if (run.kind == WordingRun::Keyword)
            keywords << run.text;
    }
    return keywords;
}

Wording wordingOfNumber(const QList<LawArticle>& articles, const QString& no) {
    Wording wording;
    for (const LawArticle& article : articles) {
        if (article.no == no)
            wording += article.wording;
    }
    return wording;
}

}  // namespace kalvo
