#pragma once

#include "player/lesson/Keyword.h"

namespace kalvo {

class Random;

// One sitting of the keyword check: each description is a question, answered by a keyword's number.
struct KeywordCheck {
    static constexpr int maxQuestions = 23;

    Keywords questions;
    // Number k stands for entry k - 1.
    QStringList answerOrder;
    // For each question the chosen number, or 0.
    QList<int> choices;

    // Asks the first 23 entries, under a new numbering.
    static KeywordCheck of(const Keywords& entries, Random& random);

    // Compared as texts, so either of two equal keywords is right.
    QList<bool> marks() const;
    // Each entry is like "1. 電圧　".
    QStringList answerList() const;
};

}  // namespace kalvo
