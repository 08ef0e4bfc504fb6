#include <QFile>

#include "activities/host/fActivityView.h"
#include "activities/timedquiz/TimedQuizRound.h"
#include "activities/timedquiz/activityTs_quiz.h"
#include "core/AppRoot.h"
#include "platform/Xml.h"
#include "support/Headless.h"
#include "support/Test.h"
#include "support/driver/SiteDriver.h"

namespace kalvo::test {
namespace {

const QString dataFolder = "/learningactivity/timeshock_quiz/data/learningactivity/ts_quiz/";
const QString questionPath = dataFolder + "xml/question.xml";
constexpr int introMs = 5600;

QByteArray sampleQuestions() {
    QFile file(buildPath("sample" + questionPath));
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

class TimedQuiz : public testing::Test {
protected:
    void open() {
        app.start();
        app.launch("timed_quiz");
        app.advance(introMs);
    }

    void start() {
        app.tap("btnStart");
        // Frame by frame, so that the questions' clock has only just begun.
        while (round().timeline()->currentFrame() != TimedQuizRound::QuestionFrame)
            app.clock.advance(1);
        app.settle();
    }

    TimedQuizRound& round() {
        auto* quiz = static_cast<fActivityView*>(app.root().fActivityView)->activityMain();
        return *qobject_cast<TimedQuizRound*>(qobject_cast<activityTs_quiz*>(quiz)->round());
    }

    QString button(bool right) {
        const auto document = xml::parse(sampleQuestions());
        for (const xml::Node item : xml::descendants(**document, "item")) {
            if (xml::text(item).startsWith(app.text("question")))
                return (xml::text(xml::child(item, "resprocessing")) == "A") == right ? "btnA" : "btnB";
        }
        return "a question of the file";
    }

    int litLamps(const QString& prefix, int count) {
        int lit = 0;
        for (int number = 1; number <= count; ++number)
            lit += app.property("light/" + prefix + QString::number(number), "glow").toReal() == 1;
        return lit;
    }

    // Answers the first `score` questions rightly and the rest wrongly, and waits for the result.
    void playRound(int score) {
        start();
        for (int number = 1; number <= 12; ++number) {
            ASSERT_EQ(app.text("no"), QString::number(number));
            app.tap(button(number <= score));
            app.advance(10'000);
        }
        app.advance(1999);
        EXPECT_TRUE(app.isShown("question"));
        app.advance(1);
        EXPECT_TRUE(app.isShown("mcClose"));
        app.advance(5200);
    }

    SiteDriver app;
};

struct Band {
    int score;
    const char* comment;
    const char* animation;
};

void PrintTo(const Band& band, std::ostream* out) {
    *out << band.score;
}

class TimedQuizBand : public TimedQuiz, public testing::WithParamInterface<Band> {};

}  // namespace

TEST_P(TimedQuizBand, ARoundEndsWithItsBandsAnimationAndComment) {
    const auto [score, comment, animation] = GetParam();
    app.pointer = score % 2 ? AppDriver::Pointer::Mouse : AppDriver::Pointer::Finger;
    open();
    playRound(score);
    EXPECT_EQ(litLamps("s", 60), 60);
    EXPECT_EQ(litLamps("c", 12), score);

    const bool succeeds = QString(animation) == "succeed";
    // A tornado is looked at after its first turn.
    app.advance(succeeds ? 700 : 3000);
    TimedQuizResult& result = *round().result();
    EXPECT_EQ((succeeds ? result.mcResult() : result.tornado())->currentLabel(), animation);
    EXPECT_EQ(app.isShown("tornado"), !succeeds);
    EXPECT_FALSE(app.isShown("btnExit"));
    app.saveScreens(QString("activities/timed-%1-%2").arg(animation).arg(score));

    app.advance(10'000);
    EXPECT_FALSE(app.isShown("tornado"));
    EXPECT_EQ(app.text("correct"), QString::number(score));
    EXPECT_EQ(app.text("comment"), comment);
    app.saveScreens(QString("activities/timed-result-%1").arg(score));
    app.tap("btnExit");
    EXPECT_TRUE(app.isShown("header_swv"));
    EXPECT_TRUE(app.site.rows("Scorm_log__c").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(, TimedQuizBand,
                         testing::Values(Band{12, "大変よくできました", "succeed"},
                                         Band{9, "よくできました", "succeed"},
                                         Band{8, "もっとがんばりましょう", "worse"},
                                         Band{3, "もう一度チャレンジしましょう", "worst"}));

TEST_F(TimedQuiz, EachQuestionIsSpokenAndTakesOneAnswerOrRunsOut) {
    open();
    app.saveScreens("activities/timed-start");
    start();
    EXPECT_EQ(app.sound.playingCount(), 1);
    app.tap(button(true));
    EXPECT_EQ(round().mcSound()->currentLabel(), "OK");
    app.tap(button(false));
    app.advance(500);
    EXPECT_TRUE(app.property("verdict", "correct").toBool());
    app.saveScreens("activities/timed-right");

    app.advance(9500);
    app.tap(button(false));
    EXPECT_FALSE(app.property("verdict", "correct").toBool());
    app.tap(button(true));
    app.saveScreens("activities/timed-wrong");

    app.advance(19'999);
    EXPECT_EQ(app.text("no"), "3");
    EXPECT_FALSE(app.isShown("mcSound"));
    EXPECT_EQ(litLamps("s", 60), 15);
    // Neither button keeps a trace of the last tap, but a mouse over one lights it.
    EXPECT_EQ(app.property("btnA/answerBtn", "color"), app.property("btnB/answerBtn", "color"));
    app.saveScreens("activities/timed-question");
    app.hover(app.reach("btnA"));
    EXPECT_NE(app.property("btnA/answerBtn", "color"), app.property("btnB/answerBtn", "color"));
    app.resize(portraitSize);
    app.saveScreen("activities/timed-question-portrait");
    app.advance(1);
    EXPECT_EQ(round().mcSound()->currentLabel(), "NG");
    EXPECT_TRUE(app.isShown("c3/mark"));

    // The last question runs out at 120 s unmarked, and can be answered all the same until 122 s.
    app.advance(90'000);
    EXPECT_EQ(round().mcSound()->currentLabel(), "NG");
    EXPECT_TRUE(app.isShown("c11/mark"));
    EXPECT_FALSE(app.isShown("c12/mark"));
    EXPECT_FALSE(app.property("btnA", "chosen").toBool() || app.property("btnB", "chosen").toBool());
    app.tap(button(true));
    // Twelve questions, some spoken by a movie and some by an MP3 file, and thirteen verdicts.
    EXPECT_EQ(app.sound.startedCount, 12 + 13);
    app.advance(3000);
    app.saveScreens("activities/timed-closing");
    app.advance(15'000);
    EXPECT_EQ(app.text("correct"), "2");
}

TEST_F(TimedQuiz, AgainFetchesAndDrawsAnewAndAScoreWithoutABandStandsAlone) {
    open();
    playRound(12);
    app.advance(3000);
    app.site.putFile(questionPath, sampleQuestions().replace(R"(min="0")", R"(min="2")"));
    app.tap("btnAgain");
    EXPECT_FALSE(app.property("btnStart", "enabled").toBool());
    app.advance(introMs);
    playRound(1);
    EXPECT_EQ(app.text("correct"), "1");
    EXPECT_EQ(app.text("comment"), "");
    EXPECT_TRUE(app.isShown("btnAgain"));
}

TEST_F(TimedQuiz, CloseSilencesTheRoundAndLeadsBackToTheMenu) {
    app.settings.qtiSwfMode = true;
    app.start();
    app.tap("row_section_4");
    app.tap("row_sco_timed_quiz");
    app.advance(introMs);
    app.tap("btnStart");
    app.advance(1100);
    EXPECT_EQ(app.text("mcCountDown"), "2");
    app.saveScreens("activities/timed-countdown");
    app.advance(2500);
    EXPECT_EQ(app.sound.playingCount(), 1);
    app.tap("bClose");
    EXPECT_TRUE(app.isShown("fMenuView"));
    EXPECT_EQ(app.sound.playingCount(), 0);
    app.advance(130'000);
    EXPECT_EQ(app.sound.startedCount, 1);
}

TEST_F(TimedQuiz, WithoutItsFileItStaysOnTheStartScreenAndWithoutSoundsItIsSilent) {
    app.site.removeFile(questionPath);
    open();
    app.tap("btnStart");
    app.advance(20'000);
    EXPECT_TRUE(app.isShown("btnStart"));
    app.tap("bClose");

    app.site.putFile(questionPath, sampleQuestions().replace(R"(sound="q)", R"(sound="missing)"));
    app.launch("timed_quiz");
    app.advance(introMs);
    start();
    EXPECT_TRUE(app.isShown("question"));
    EXPECT_EQ(app.sound.startedCount, 0);
}

}  // namespace kalvo::test
