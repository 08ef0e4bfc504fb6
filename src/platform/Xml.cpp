#include "platform/Xml.h"

#include <sstream>

namespace kalvo::xml {
namespace {

// Several times that of any real file. Readers look below and above each element that they find,
// which costs the square of the nesting.
constexpr int deepestLevel = 100;

struct NestingCheck : pugi::xml_tree_walker {
    bool for_each(Node& node) override { return node.type() != pugi::node_element || depth() < deepestLevel; }
};

std::string_view withoutPrefix(std::string_view name) {
    return name.substr(name.find(':') + 1);  // npos + 1 is 0
}

bool isElement(Node node, std::string_view name) {
    return node.type() == pugi::node_element && localName(node) == name;
}

template <typename Visit>
void forEachBelow(Node root, Visit visit) {
    root.find_node([&](Node node) {
        visit(node);
        return false;
    });
}

// Only XML's own white space: an ideographic space is part of the wording.
QString trimmed(std::string_view value) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = value.find_first_not_of(blanks);
    if (first == value.npos)
        return {};
    return QString::fromUtf8(value.data() + first, qsizetype(value.find_last_not_of(blanks) - first + 1));
}

}  // namespace

Result<Document> parse(const QByteArray& bytes, unsigned options) {
    auto document = std::make_shared<pugi::xml_document>();
    const auto parsed = document->load_buffer(bytes.constData(), size_t(bytes.size()), options);
    if (!parsed)
        return Error{QString("%1 at byte %2").arg(parsed.description()).arg(parsed.offset)};
    if (NestingCheck check; !document->traverse(check))
        return Error{"nested too deeply"};
    return document;
}

std::string_view localName(Node node) {
    return withoutPrefix(node.name());
}

Node child(Node parent, std::string_view name) {
    return parent.find_child([name](Node node) { return isElement(node, name); });
}

Nodes children(Node parent, std::string_view name) {
    Nodes found;
    for (Node node : parent.children()) {
        if (isElement(node, name))
            found.push_back(node);
    }
    return found;
}

Nodes descendants(Node root, std::string_view name) {
    Nodes found;
    forEachBelow(root, [&](Node node) {
        if (isElement(node, name))
            found.push_back(node);
    });
    return found;
}

bool liesIn(Node node, std::string_view name) {
    Node above = node.parent();
    while (above && !isElement(above, name))
        above = above.parent();
    return above;
}

QString attribute(Node node, std::string_view name) {
    const auto hasName = [name](pugi::xml_attribute candidate) {
        const std::string_view fullName = candidate.name();
        return !fullName.starts_with("xmlns:") && withoutPrefix(fullName) == name;
    };
    return QString::fromUtf8(node.find_attribute(hasName).value());
}

QString text(Node node) {
    QString joined;
    forEachBelow(node, [&](Node part) {
        if (part.type() == pugi::node_pcdata)
            joined += trimmed(part.value());
        else if (part.type() == pugi::node_cdata)
            joined += QString::fromUtf8(part.value());
    });
    return joined;
}

QString markup(Node node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return QString::fromStdString(out.str());
}

}  // namespace kalvo::xml
