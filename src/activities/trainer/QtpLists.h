#pragma once

#include <QStringList>

#include "core/tree/MyObj.h"
#include "platform/Result.h"

// The two files of a class code's data folder: the set list and the SCO table.
namespace kalvo {

QString qtpDataFolder(const QString& classCode);

// The set list: subjects, and under them their sets, whose `href` is the item file.
struct QtpSetList {
    static Result<QtpSetList> read(const QByteArray& bytes);

    // Ids are positions, "2" and "2.1", since the numbers in the file may repeat.
    MyObj tree{"root", "root"};
    struct Set {
        QString subjectNo;
        QString labelNo;
        QString title;
        QString file;
    };
    QList<Set> sets;
};

// The questions that the SCO table lists for one lesson.
struct LessonQuestions {
    static Result<LessonQuestions> read(const QByteArray& scoTable, const QString& scoName,
                                        const QtpSetList& setList);

    QtpSetList::Set set;
    // Item numbers, in the order in which they are asked.
    QStringList qptItemAry;
};

}  // namespace kalvo
