// Reads any bytes as the timed quiz's question file, draws a round and rates every score.

#include "activities/timedquiz/TimedQuestionFile.h"
#include "platform/Random.h"
#include "support/Target.h"

using namespace kalvo;

void fuzzing::feed(const QByteArray& bytes) {
    const auto file = TimedQuestionFile::read(bytes);
    if (!file)
        return;
    Random random(1);
    require(file->draw(random).size() == TimedQuestionFile::questionCount, "a round is complete");
    for (int score = 0; score <= TimedQuestionFile::questionCount; ++score)
        require(file->getLevel(score) > 0 || file->getComment(score).isEmpty(), "a comment has a band");
}
