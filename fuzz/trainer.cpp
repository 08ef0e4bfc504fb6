// Reads any bytes as each of the trainer's three files, beside the sample course's other two.

#include "activities/trainer/QtpItemFile.h"
#include "activities/trainer/QtpLists.h"
#include "support/Target.h"
#include "support/TreeRows.h"

using namespace kalvo;

namespace {

void openFromLesson(const QByteArray& listFile, const QByteArray& scoTable, const QByteArray& itemFile) {
    const auto list = QtpSetList::read(listFile);
    if (!list)
        return;
    fuzzing::browse(list->tree);
    const auto lesson = LessonQuestions::read(scoTable, "ktkk_010101", *list);
    if (auto items = QtpItemFile::read(itemFile); items && lesson)
        items->keepItems(lesson->qptItemAry);
}

}  // namespace

void fuzzing::feed(const QByteArray& bytes) {
    static const QByteArray list = sampleFile("learningactivity/qtp/xml/list.xml");
    static const QByteArray scoTable = sampleFile("learningactivity/qtp/xml/scotable.xml");
    static const QByteArray items = sampleFile("learningactivity/qtp/sets/dc.xml");
    openFromLesson(bytes, scoTable, items);
    openFromLesson(list, bytes, items);
    openFromLesson(list, scoTable, bytes);
    openFromLesson(list, bytes, bytes);
}
