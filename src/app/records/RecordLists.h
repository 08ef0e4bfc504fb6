#pragma once

#include <QString>

namespace kalvo {

// The three lists of a learning record: the calls that a SCORM 1.2 content would have made, the
// element that each names and the value that each carries. Times are decimal seconds.
struct RecordLists {
    QString calls;
    QString elements;
    QString values;

    static RecordLists ofLesson(const QString& lessonStatus, const QString& seconds);
    // The calls and elements are those of five questions, however many the values hold: the CRM's
    // side expects these fixed lists.
    static RecordLists ofTest(const QString& resultValues, const QString& seconds);
};

}  // namespace kalvo
