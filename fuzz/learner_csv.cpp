// Turns any text into the CSV file of a learner list.

#include "app/portal/LearnerCsv.h"
#include "support/Target.h"

using namespace kalvo;

void fuzzing::feed(const QByteArray& bytes) {
    require(learnerCsv(QString::fromUtf8(bytes)).endsWith("\n\r"), "the last row is complete");
}
