#pragma once

#include "activities/scoredtest/QtiTestList.h"
#include "activities/scoredtest/qtiObj.h"

namespace kalvo {

class Random;

// Draws a test's questions from the database, in the order in which they are asked. Entry k takes
// paragraph k of the list's chapter; in check mode the entries walk through all chapters instead.
// A draw that is empty or falls short is an error.
Result<QList<qtiObj>> drawQuestions(const QtiTestList& list, const QByteArray& database, bool checkMode,
                                    Random& random);

}  // namespace kalvo
