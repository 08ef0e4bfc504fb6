#include "activities/keywordcheck/KeywordCheck.h"

#include "platform/Shuffle.h"

namespace kalvo {

KeywordCheck KeywordCheck::of(const Keywords& entries, Random& random) {
    KeywordCheck check{.questions = entries.mid(0, maxQuestions)};
    for (const Keyword& entry : check.questions)
        check.answerOrder << entry.keyword;
    shuffle(check.answerOrder, random);
    check.choices.fill(0, check.questions.size());
    return check;
}

QList<bool> KeywordCheck::marks() const {
    QList<bool> marks;
    for (qsizetype index = 0; index < questions.size(); ++index)
        marks << (choices[index] > 0 && answerOrder[choices[index] - 1] == questions[index].keyword);
    return marks;
}

QStringList KeywordCheck::answerList() const {
    QStringList list;
    for (qsizetype index = 0; index < answerOrder.size(); ++index)
        list << QString::number(index + 1) + ". " + answerOrder[index] + "　";
    return list;
}

}  // namespace kalvo
