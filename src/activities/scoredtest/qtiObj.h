#pragma once

#include <QString>

namespace kalvo {

// One question of a scored test: what the database says of it, and how the learner fares with it.
struct qtiObj {
    QString id;
    // Movies, below the test's movie folder. A question may have no header and no description.
    QString quehead_src;
    QString quehead_src_vec;
    QString que_src;
    QString des_src;
    int ans_len = 0;
    // Options count from 1; 0 is none.
    int ans_numResult = 0;
    int ans_numSelect = 0;
    // The position in the test, from 1.
    int ans_idNum = 0;
    // For how many milliseconds it has been the question on show.
    qint64 learningDurration = 0;

    bool isCorrect() const { return ans_numSelect != 0 && ans_numSelect == ans_numResult; }
    QString ans_numCheckResult() const { return isCorrect() ? "correct" : "wrong"; }
};

}  // namespace kalvo
