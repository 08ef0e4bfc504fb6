#include <QSet>

#include "activities/timedquiz/LampBoard.h"
#include "activities/timedquiz/TimedQuestionFile.h"
#include "platform/Random.h"
#include "support/ManualClock.h"
#include "support/Test.h"

namespace kalvo::test {
namespace {

QByteArray fileWith(int itemCount, const QString& outcomes = {}) {
    QString items;
    for (int index = 0; index < itemCount; ++index) {
        items +=
            QString("<item><presentation><material><mattext>%1</mattext></material></presentation></item>")
                .arg(index);
    }
    return QString(
               "<scocontents><identification><outcomes_processing><outcomes_feedback_test>%1"
               "</outcomes_feedback_test></outcomes_processing></identification><any>%2</any></scocontents>")
        .arg(outcomes, items)
        .toUtf8();
}

QString band(int min, int max, const QString& name) {
    return QString(R"(<test_variable min="%1" max="%2" linkrefid="%3"/>)").arg(min).arg(max).arg(name);
}

QString feedback(const QString& name) {
    return QString(R"(<feedback ident="%1"><material><mattext>said %1</mattext></material></feedback>)")
        .arg(name);
}

}  // namespace

TEST(TimedQuestionFile, RefusesWhatCannotFillARound) {
    for (const QByteArray& bytes : {fileWith(11), QByteArray("<a><only/></a>"), QByteArray("no xml")})
        EXPECT_FALSE(TimedQuestionFile::read(bytes)) << bytes.toStdString();
}

TEST(TimedQuestionFile, DrawsTwelveDifferentItemsOfTheFirstHundred) {
    Random random(3);
    for (const int itemCount : {12, 150}) {
        const auto file = TimedQuestionFile::read(fileWith(itemCount));
        QSet<int> everAsked;
        for (int round = 0; round < 200; ++round) {
            QSet<int> asked;
            for (const TimedQuestion& question : file->draw(random))
                asked << question.question.toInt();
            ASSERT_EQ(asked.size(), 12);
            everAsked += asked;
        }
        EXPECT_EQ(everAsked.size(), std::min(itemCount, 100));
        EXPECT_LT(*std::ranges::max_element(everAsked), 100);
    }
}

TEST(TimedQuestionFile, LevelsFollowTheOrderOfTheBands) {
    const auto file =
        TimedQuestionFile::read(fileWith(12, band(0, 4, "D") + band(9, 12, "A") + band(5, 6, "C") +
                                                 feedback("D") + feedback("C") + feedback("A")));
    // The third band's feedback stands before its own position, where it is not looked for.
    const std::tuple<int, int, const char*> cases[] = {{0, 1, "said D"},  {4, 1, "said D"}, {9, 2, "said A"},
                                                       {12, 2, "said A"}, {5, 3, ""},       {7, 0, ""}};
    for (const auto& [score, level, comment] : cases) {
        EXPECT_EQ(file->getLevel(score), level) << score;
        EXPECT_EQ(file->getComment(score), comment) << score;
    }
}

TEST(LampBoard, TheAttractSequenceChasesRoundTheRingAndLoops) {
    ManualClock clock;
    LampBoard board;
    // The last ten second-lamps and the first two correct-lamps: "#" is lit or lighting.
    const auto lampsAfterTicks = [&](int ticks) {
        clock.advance(ticks * 1000 / 12 + 1 - clock.elapsedMs());
        const auto sign = [](const Timeline* lamp) {
            return lamp->currentFrame() > 1 && lamp->currentLabel() != "off" ? '#' : '.';
        };
        std::string lamps;
        for (int number = 51; number <= 60; ++number)
            lamps += sign(board.secondLamp(number));
        return lamps + ' ' + sign(board.correctLamp(1)) + sign(board.correctLamp(2));
    };
    const std::pair<int, const char*> steps[] = {
        {30, "########## ##"}, {49, ".......... .."}, {52, "#......... .#"},  {70, "#####..... .#"},
        {87, "....#####. #."}, {90, ".....##### #."}, {120, "#####..... .#"},
    };
    for (const auto& [ticks, lamps] : steps)
        EXPECT_EQ(lampsAfterTicks(ticks), lamps) << ticks;
}

}  // namespace kalvo::test
