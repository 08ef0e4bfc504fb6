#pragma once

#include <QByteArray>
#include <QStringList>
#include <memory>
#include <pugixml.hpp>
#include <string_view>
#include <vector>

#include "platform/Result.h"

// Reading XML by local names, so that namespace prefixes do not matter. A missing node or attribute
// reads as empty.
namespace kalvo::xml {

using Node = pugi::xml_node;
using Nodes = std::vector<Node>;
// Nodes are valid for as long as their document is held.
using Document = std::shared_ptr<pugi::xml_document>;

// Takes UTF-8 and UTF-16, with or without a byte-order mark. Refuses nesting beyond 100 levels.
Result<Document> parse(const QByteArray& bytes, unsigned options = pugi::parse_default);

std::string_view localName(Node node);
Node child(Node parent, std::string_view name);
Nodes children(Node parent, std::string_view name);
// Every element of that name below the node, in document order.
Nodes descendants(Node root, std::string_view name);
// Whether an element of that name is above the node.
bool liesIn(Node node, std::string_view name);

QString attribute(Node node, std::string_view name);
// All text below the node, each text node trimmed.
QString text(Node node);
// The node written out with everything below it.
QString markup(Node node);

}  // namespace kalvo::xml
