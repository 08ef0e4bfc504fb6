#include "activities/trainer/QtpItemFile.h"
#include "activities/trainer/QtpLists.h"
#include "support/Test.h"

namespace kalvo::test {
namespace {

constexpr char setList[] = R"(<list xmlns="urn:x" xmlns:q="urn:q"><q:index>
    <subject no="1" name="one"><label no="1" file="a.xml">10:30</label><label no="2" file="b.xml">B</label></subject>
    <subject no="1" name="again"><label no="3" file="c.xml">C</label></subject></q:index></list>)";

TEST(TrainerFiles, TheSetListKeepsItsColonsAndGetsUniqueIds) {
    QStringList rows;
    const auto list = QtpSetList::read(setList);
    for (const MyObj& subject : list->tree.children) {
        rows << subject.id + '=' + subject.name;
        for (const MyObj& label : subject.children)
            rows << label.id + '=' + label.name + '>' + label.href;
    }
    EXPECT_EQ(rows.join(' '), "1=one 1.1=10:30>a.xml 1.2=B>b.xml 2=again 2.1=C>c.xml");
}

TEST(TrainerFiles, ALessonsEntriesChooseTheSetAndItsItems) {
    const std::pair<QByteArray, QString> cases[] = {
        {"1-2-3,1-2-5", "b.xml 3 5"},        {"1-2-5,1-2-3", "b.xml 5 3"}, {"1-2-3,1-2-9,1-2-3", "b.xml 3 3"},
        {"1-2-3,1-1-4", "a.xml 3 4"},        {"1-3-4", "c.xml 4"},         {"1-2", "b.xml"},
        {"1-2-3, 1-2-5", "no usable entry"}, {"", "no usable entry"},
    };
    for (const auto& [entries, expected] : cases) {
        const auto lesson =
            LessonQuestions::read("<t><sco code='x'>1-1-1</sco><sco code='y'>" + entries + "</sco></t>", "y",
                                  *QtpSetList::read(setList));
        QString played = lesson ? lesson->set.file : "no usable entry";
        auto file =
            QtpItemFile::read("<s><contents><item no='3'/><item no='4'/><item no='5'/></contents></s>");
        file->keepItems(lesson ? lesson->qptItemAry : QStringList());
        for (const QtpItem& item : file->items)
            played += ' ' + item.no;
        EXPECT_EQ(played, expected) << entries.data();
    }
}

}  // namespace
}  // namespace kalvo::test
