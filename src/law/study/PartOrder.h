#pragma once

#include "law/study/LawContent.h"

namespace kalvo {

class Random;

// An article cut after each keyword into parts, and the order in which the learner chooses them.
// Parts are numbered from 0 in article order.
class PartOrder {
public:
    PartOrder(const Wording& wording, Random& random);

    // The parts still to choose from, as listed.
    const QList<int>& listed() const { return m_listed; }
    // Empty for the last part of an article that ends with a keyword.
    QString labelOf(int part) const { return m_parts.at(part).label; }
    QString assembledText() const;

    bool hasChoices() const { return !m_chosen.isEmpty(); }
    bool allChosen() const { return m_chosen.size() == m_parts.size(); }
    bool isAnswerShown() const { return m_answerShown; }
    // Parts are compared by number: two of equal text do not stand in for each other.
    bool isCorrect() const;

    void choose(int part);
    // The last choice goes to the top of the list.
    void takeBack();
    void showAnswer();

private:
    struct Part {
        QString label;
        QString text;  // with its line breaks
    };

    QList<Part> m_parts;
    QList<int> m_listed;
    QList<int> m_chosen;
    bool m_answerShown = false;
};

}  // namespace kalvo
