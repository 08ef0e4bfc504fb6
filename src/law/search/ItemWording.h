#pragma once

#include <string>

#include "platform/Xml.h"

// The wording of a law's item: its text without markup, and without the readings over rare characters,
// which would part the words that they belong to.
namespace kalvo {

// In UTF-8, as the document holds it.
std::string itemWording(xml::Node item);

// The item as a well-formed document of its own, with a SearchKeyword element around every occurrence
// of the words in its wording.
QByteArray markedItem(xml::Node item, const QStringList& words);

}  // namespace kalvo
