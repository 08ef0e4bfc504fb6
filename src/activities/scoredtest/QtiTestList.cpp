#include "activities/scoredtest/QtiTestList.h"

#include <numeric>

#include "platform/Texts.h"
#include "platform/Xml.h"

namespace kalvo {

Result<QtiTestList> QtiTestList::read(const QByteArray& bytes) {
    const Result<xml::Document> document = xml::parse(bytes);
    if (!document)
        return document.error();
    const xml::Node root = (*document)->document_element();

    QtiTestList list{
        .title = xml::attribute(root, "title"),
        .subtitle = xml::attribute(root, "subtitle"),
        .queRandomMode = xml::attribute(root, "que_random") != "false",
        .chapterIdNum = wholePart(toNumber(xml::attribute(xml::child(root, "item"), "chapter_id"))),
    };
    for (const xml::Node entry : xml::children(root, "item"))
        list.qtiTestItemArray << std::max(0, wholePart(toNumber(xml::attribute(entry, "que_length"))));
    return list;
}

qint64 QtiTestList::qtiTestTotalQueNum() const {
    return std::accumulate(qtiTestItemArray.begin(), qtiTestItemArray.end(), qint64(0));
}

}  // namespace kalvo
