#include "law/study/LawList.h"

#include "platform/Xml.h"

namespace kalvo {

Result<LawList> readLawList(const QByteArray& bytes) {
    const auto document = xml::parse(bytes);
    if (!document)
        return document.error();

    LawList list{.tree = {.id = "root"}};
    for (const xml::Node law : xml::children((*document)->document_element(), "law")) {
        MyObj lawRow{.id = xml::attribute(law, "file"), .name = xml::text(xml::child(law, "title"))};
        for (const xml::Node index : xml::children(law, "index")) {
            for (const xml::Node label : xml::children(index, "label")) {
                const LawRange range{lawRow.id, lawRow.name, xml::text(label),
                                     xml::attribute(label, "from").toInt(),
                                     xml::attribute(label, "to").toInt()};
                const QString id = QString("%1-%2-%3-%4")
                                       .arg(list.tree.children.size())
                                       .arg(lawRow.children.size())
                                       .arg(range.startIndex)
                                       .arg(range.endIndex);
                lawRow.children.push_back({.id = id, .name = range.courseLabel});
                list.ranges.insert(id, range);
            }
        }
        list.tree.children.push_back(std::move(lawRow));
    }
    return list;
}

}  // namespace kalvo
