#include <QMap>

#include "activities/scoredtest/QtiFiles.h"
#include "activities/scoredtest/QuestionDraw.h"
#include "activities/scoredtest/TestResult.h"
#include "platform/Random.h"
#include "support/Test.h"

namespace kalvo::test {
namespace {

constexpr char database[] = R"(<db>
    <chapter id="01"><paragraph id="1"><item id="never"/></paragraph></chapter>
    <chapter id="1">
        <paragraph id="1"><item id="a"/><item id="b"/></paragraph>
        <paragraph id="2"><item id="c"/></paragraph>
    </chapter>
    <chapter id="2"><paragraph id="1"><item id="d"/></paragraph></chapter>
    <chapter id="3">
        <paragraph id="1"><item id="e"/><item id="f"/><item id="g"/></paragraph>
        <paragraph id="2"><item id="h"/><item id="i"/></paragraph>
    </chapter></db>)";

QtiTestList listOf(const QByteArray& chapter, const QByteArrayList& lengths) {
    QByteArray text = "<test que_random='false'>";
    for (const QByteArray& length : lengths)
        text += "<item chapter_id='" + chapter + "' que_length='" + length + "'/>";
    return *QtiTestList::read(text + "</test>");
}

QString drawnIds(const QtiTestList& list, bool checkMode, Random& random) {
    const auto questions = drawQuestions(list, database, checkMode, random);
    if (!questions)
        return "no test";
    QString ids;
    for (const qtiObj& question : *questions) {
        ids += question.id;
        EXPECT_EQ(question.ans_idNum, ids.size());
    }
    return ids;
}

TEST(QuestionDraw, TakesEachEntryFromItsParagraph) {
    const struct {
        QByteArray chapter;
        QByteArrayList lengths;
        bool checkMode;
        QString ids;
    } cases[] = {
        {"3", {"2", "1"}, false, "efh"},
        {"01", {"1"}, false, "a"},
        {" 0x3 ", {"", "2.9"}, false, "hi"},
        {"3", {"2", "3"}, false, "no test"},
        {"3", {"0"}, false, "no test"},
        {"3", {"2147483647", "2147483647"}, false, "no test"},
        {"1", {"1", "1", "1"}, false, "no test"},
        {"3", {"1", "1", "1"}, true, "acd"},
        {"3", {"1", "1", "1", "1", "1", "1"}, true, "no test"},
    };
    Random random(1);
    for (const auto& [chapter, lengths, checkMode, ids] : cases)
        EXPECT_EQ(drawnIds(listOf(chapter, lengths), checkMode, random), ids) << lengths.join(',').data();
}

TEST(QuestionDraw, IsRandomUnlessToldExactlyFalse) {
    for (const QByteArray attribute :
         {"", "que_random=''", "que_random='0'", "que_random='False'", "que_random='false '"})
        EXPECT_TRUE(QtiTestList::read("<test " + attribute + "/>")->queRandomMode) << attribute.data();

    // One of three and one of two, in either order: twelve tests, all equally likely.
    QtiTestList list = listOf("3", {"1", "1"});
    list.queRandomMode = true;
    Random random(1);
    QMap<QString, int> counts;
    for (int draw = 0; draw < 2400; ++draw)
        ++counts[drawnIds(list, false, random)];
    EXPECT_EQ(counts.keys().join(' '), "eh ei fh fi gh gi he hf hg ie if ig");
    for (const int count : counts)
        EXPECT_NEAR(count, 200, 50);
}

TEST(QuestionDraw, WorksOutTheCorrectOption) {
    const std::pair<QByteArray, int> cases[] = {
        {"ans_num1='4' ans_num2='7' ans_num3='36'", 2},   {"ans_num1='3' ans_num2='1' ans_num3='10'", 2},
        {"ans_num1='0.5' ans_num2='1' ans_num3='2'", 3},  {"ans_num1='0' ans_num2='1' ans_num3='10'", 0},
        {"ans_num1='one' ans_num2='1' ans_num3='10'", 0},
    };
    Random random(1);
    for (const auto& [numbers, option] : cases) {
        const QByteArray text = "<db><chapter id='1'><paragraph id='1'><item ans_len='9' que_src='a\\b' " +
                                numbers + "/></paragraph></chapter></db>";
        const qtiObj question = drawQuestions(listOf("1", {"1"}), text, false, random)->first();
        EXPECT_EQ(question.ans_numResult, option) << numbers.data();
        EXPECT_FALSE(question.isCorrect()) << "unanswered";
        EXPECT_EQ(question.ans_len, 6);
        EXPECT_EQ(question.que_src, "a/b");
    }
}

TEST(TestResult, GivesTheScoreAndTheStatus) {
    const struct {
        int correct, count;
        QString values, text;
    } cases[] = {
        {3, 5, "60,completed,passed", "60 点"},
        {2, 3, "66.66666666666667,completed,passed", "67 点"},
        {1, 3, "33.333333333333336,browsed,failed", "33 点"},
        {1, 8, "12.5,browsed,failed", "13 点"},
        {0, 1, "0,browsed,failed", "0 点"},
    };
    for (const auto& [correct, count, values, text] : cases) {
        QList<qtiObj> questions(count, {.ans_numResult = 2});
        for (int index = 0; index < correct; ++index)
            questions[index].ans_numSelect = 2;
        const TestResult result = TestResult::of(questions);
        EXPECT_EQ(result.QtiResultValues.section(',', 2, 4), values);
        EXPECT_EQ(result.scoreText(), text);
    }
}

TEST(TestResult, WritesTimesWithUnlimitedHours) {
    const std::pair<int, QString> cases[] = {
        {0, "00:00:00"}, {75, "00:01:15"}, {725, "00:12:05"}, {3600, "01:00:00"}, {360000, "100:00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(convertTotalSeconds(seconds), text);
}

TEST(QtiFiles, FollowTheModes) {
    const qtiObj question{
        .quehead_src = "h", .quehead_src_vec = "hv", .que_src = "q/a/b", .des_src = "des_src/des_src"};
    const std::pair<QtiFiles, QString> cases[] = {
        {{}, "data/a_b_c_d.xml images/hv images/q_vec/a images/des_src_vec/des_src"},
        {{.localMenuMode = true}, "data/a_b_c_d.xml images/hv images/q/a/b images/des_src_vec/des_src"},
        {{.loadMode = false, .checkMode = true},
         "data/a_kakunin_c.xml images/h images/q/a/b images/des_src/des_src"},
    };
    for (const auto& [files, expected] : cases) {
        const QStringList addresses{files.testList("a_b_c_d"), files.header(question),
                                    files.question(question), files.description(question)};
        EXPECT_EQ(addresses.join(' ').remove("/learningactivity/qti_ver2/"), expected);
    }
}

}  // namespace
}  // namespace kalvo::test
