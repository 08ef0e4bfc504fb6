#pragma once

#include "platform/Xml.h"

namespace kalvo {

// One row of the search's grid: an article, a supplementary provision, or an appended table or style.
struct LawItem {
    QString articleID;
    QString LabelName;
    QString refNum1;
    xml::Node Article;
};

// A law in the e-Gov standard XML.
struct EgovLaw {
    xml::Document document;
    std::vector<LawItem> items;
};

// The law may lie at any depth of the file, also as escaped text. A file without one is an error.
Result<EgovLaw> readEgovLaw(const QByteArray& bytes);

}  // namespace kalvo
