#include "law/search/ItemWording.h"

#include <algorithm>
#include <set>
#include <span>

namespace kalvo {
namespace {

template <typename Visit>
void forEachText(xml::Node item, Visit visit) {
    item.find_node([&](xml::Node node) {
        const bool isText = node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
        if (isText && xml::localName(node.parent()) != "Rt")
            visit(node);
        return false;
    });
}

// For each byte of the wording the number of the occurrence that covers it, or 0.
std::vector<int> occurrencesIn(const std::string& wording, const QStringList& words) {
    std::vector<int> covering(wording.size());
    int count = 0;
    for (const QString& word : words) {
        const std::string sought = word.toStdString();
        for (size_t at = wording.find(sought); at != wording.npos && !sought.empty();
             at = wording.find(sought, at + sought.size()))
            std::fill_n(covering.data() + at, sought.size(), ++count);
    }
    return covering;
}

void splitIntoMarks(xml::Node text, std::span<const int> covering) {
    const std::string value = text.value();
    xml::Node parent = text.parent();
    for (size_t start = 0, end = 0; start < value.size(); start = end) {
        while (end < value.size() && covering[end] == covering[start])
            ++end;
        const xml::Node piece = covering[start] ? parent.insert_child_before("SearchKeyword", text)
                                                : parent.insert_child_before(pugi::node_pcdata, text);
        piece.text().set(value.substr(start, end - start).c_str());
    }
    parent.remove_child(text);
}

// Out of its document, the item needs the prefixes that were declared above it.
void declarePrefixes(xml::Node copy, xml::Node original) {
    std::set<std::string_view> declared;
    for (xml::Node holder = original; holder; holder = holder.parent()) {
        for (const pugi::xml_attribute attribute : holder.attributes()) {
            const std::string_view name = attribute.name();
            if (name.starts_with("xmlns:") && declared.insert(name).second && holder != original)
                copy.append_copy(attribute);
        }
    }
}

}  // namespace

std::string itemWording(xml::Node item) {
    std::string wording;
    forEachText(item, [&](xml::Node text) { wording += text.value(); });
    return wording;
}

QByteArray markedItem(xml::Node item, const QStringList& words) {
    pugi::xml_document document;
    const xml::Node copy = document.append_copy(item);
    declarePrefixes(copy, item);

    xml::Nodes texts;
    forEachText(copy, [&](xml::Node text) { texts.push_back(text); });
    const std::vector<int> covering = occurrencesIn(itemWording(copy), words);
    size_t offset = 0;
    for (const xml::Node text : texts) {
        const size_t length = std::string_view(text.value()).size();
        splitIntoMarks(text, std::span(covering).subspan(offset, length));
        offset += length;
    }
    return xml::markup(copy).toUtf8();
}

}  // namespace kalvo
