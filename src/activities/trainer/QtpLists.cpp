#include "activities/trainer/QtpLists.h"

#include "platform/Xml.h"

namespace kalvo {

QString qtpDataFolder(const QString& classCode) {
    return QStringList{"d1", "d2", "d3"}.contains(classCode) ? "xml_" + classCode : "xml";
}

Result<QtpSetList> QtpSetList::read(const QByteArray& bytes) {
    const Result<xml::Document> document = xml::parse(bytes);
    if (!document)
        return document.error();

    QtpSetList list;
    for (const xml::Node subject :
         xml::children(xml::child((*document)->document_element(), "index"), "subject")) {
        MyObj folder{QString::number(list.tree.children.size() + 1), xml::attribute(subject, "name")};
        for (const xml::Node label : xml::children(subject, "label")) {
            const Set set{xml::attribute(subject, "no"), xml::attribute(label, "no"), xml::text(label),
                          xml::attribute(label, "file")};
            list.sets << set;
            folder.children.push_back(
                {folder.id + '.' + QString::number(folder.children.size() + 1), set.title, set.file});
        }
        list.tree.children.push_back(std::move(folder));
    }
    return list;
}

Result<LessonQuestions> LessonQuestions::read(const QByteArray& scoTable, const QString& scoName,
                                              const QtpSetList& setList) {
    const Result<xml::Document> document = xml::parse(scoTable);
    if (!document)
        return document.error();
    const xml::Nodes lessons = xml::children((*document)->document_element(), "sco");
    const auto lesson =
        std::ranges::find(lessons, scoName, [](xml::Node sco) { return xml::attribute(sco, "code"); });
    if (lesson == lessons.end())
        return Error{"The SCO table does not list " + scoName};

    // An entry is subject-label-item. All belong to one set, and the last names it.
    const QStringList entries = xml::text(*lesson).split(',');
    const QStringList last = entries.last().split('-');
    const auto set = std::ranges::find_if(setList.sets, [&](const QtpSetList::Set& candidate) {
        return candidate.subjectNo == last.value(0) && candidate.labelNo == last.value(1);
    });
    if (set == setList.sets.end())
        return Error{"The set list has no set for the entry " + entries.last()};

    LessonQuestions questions{*set};
    for (const QString& entry : entries)
        questions.qptItemAry << entry.section('-', 2, 2);
    return questions;
}

}  // namespace kalvo
