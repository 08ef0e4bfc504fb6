#include "activities/ShownMovie.h"
#include "core/SharedData.h"
#include "support/Test.h"

namespace kalvo::test {
namespace {

using site::Fault;

class Trainer : public testing::Test {
protected:
    void SetUp() override { app.start(); }

    void tap(std::initializer_list<const char*> controls) {
        for (const char* control : controls)
            app.tap(QString("activityMain/") + control);
    }
    void openFirstSet() {
        app.launch("trainer");
        tap({"row_1", "row_1.1", "bStart"});
    }
    // The answer buttons, with * for the chosen and ! for the revealed one, and the verdict.
    QString answers() const {
        QString text;
        for (int number = 1; app.isShown("answer/n" + QString::number(number)); ++number) {
            const QString button = "answer/n" + QString::number(number);
            text += app.text(button) + (app.property(button, "chosen").toBool() ? "*" : "") +
                    (app.property(button, "revealed").toBool() ? "!" : "");
        }
        return text + (!app.isShown("s1/mark")                       ? ""
                       : app.property("s1/mark", "correct").toBool() ? "○"
                                                                     : "×");
    }
    // The steps of the solution that are still covered.
    QString covers() const {
        QString text;
        for (const char step : {'1', '2', '3'}) {
            const Clip* cover = shownMovie(app, "s5/movie")->child(QString("step") + step);
            if (cover && cover->isVisible())
                text += step;
        }
        return text;
    }
    void startFromLesson(const QByteArray& entries) {
        app.site.putFile("/learningactivity/qtp/xml/scotable.xml",
                         "<t><sco code='x'>" + entries + "</sco></t>");
        app.launch("trainer");
        SharedData::setScoName("x");
        app.changeView("Activity_QTP_SCO");
    }

    SiteDriver app;
};

TEST_F(Trainer, LeadsFromTheTreeThroughASetAndBack) {
    app.launch("trainer");
    EXPECT_EQ(app.text("header1"), "確認問題");
    app.saveScreens("activities/trainer-top");
    tap({"row_1", "bStart"});
    EXPECT_EQ(app.text("header1"), "電気回路");
    tap({"row_1.1", "b2", "row_1.2"});
    EXPECT_TRUE(app.property("b1", "checked").toBool());
    app.saveScreens("activities/trainer-form");

    tap({"bStart"});
    EXPECT_EQ(app.text("header1") + app.text("t1"), "交流回路の電力問題 1");
    EXPECT_FALSE(app.isShown("myList") || app.isShown("bPrev"));
    EXPECT_EQ(requestedBelow(app, "/qtp/").join(' '),
              "xml/list.xml xml/scotable.xml sets/ac.xml movies/ac1_question.swf? movies/ac1_process.swf? "
              "movies/principle_effective.swf?");
    tap({"bNext", "bNext"});
    EXPECT_EQ(app.text("t1"), "問題 3");
    EXPECT_FALSE(app.isShown("bNext"));
    tap({"t3"});
    EXPECT_FALSE(app.isShown("bPrev") || app.isShown("bMark"));
    app.saveScreens("activities/trainer-principle");

    tap({"bTop"});
    EXPECT_FALSE(app.isShown("row_1.1") || app.property("row_1", "highlighted").toBool());
    tap({"row_2", "row_2.1", "bStart", "t3"});
    EXPECT_EQ(app.text("t1"), "問題 1");
    EXPECT_FALSE(shownMovie(app, "s3/movie"));
    tap({"bQuit"});
    EXPECT_FALSE(app.isShown("activityMain"));
    EXPECT_TRUE(app.site.rows("Scorm_log__c").isEmpty());
}

TEST_F(Trainer, EachClassCodeHasItsOwnFolder) {
    for (const char* item : {"trainer_d1", "trainer_d2", "trainer_d3"}) {
        app.launch(item);
        EXPECT_TRUE(app.isShown("row_1"));
    }
    SharedData::setClasscode("d4");
    app.changeView("Activity_QTP");
    EXPECT_EQ(requestedBelow(app, "/qtp/").filter("list").join(' '),
              "xml_d1/list.xml xml_d2/list.xml xml_d3/list.xml xml/list.xml");
}

TEST_F(Trainer, MarksTheChosenAnswer) {
    const std::pair<const char*, QString> steps[] = {
        {"bMark", "12!34×"}, {"n3", "123*4×"},      {"bMark", "12!3*4×"}, {"bMark", "12!3*4×"},
        {"n2", "12*34×"},    {"bMark", "12*!34○"},  {"bMark", "12*!34○"}, {"bNext", "12345"},
        {"n1", "1*2345"},    {"bMark", "1*234!5×"},
    };
    openFirstSet();
    for (const auto& [control, expected] : steps) {
        tap({control});
        EXPECT_EQ(answers(), expected) << control;
    }
    app.saveScreens("activities/trainer-question");

    for (const QSize size : {phoneSize, portraitSize, phoneSize.transposed()}) {
        app.resize(size);
        for (const char* control : {"t5", "t1", "n5", "bMark", "bNext", "bPrev"}) {
            EXPECT_GE(app.rect(control).height(), 44) << control;
            app.reach(control);
        }
        app.saveScreen(QString("activities/trainer-question-%1").arg(size.width()));
    }
}

TEST_F(Trainer, UncoversTheSolutionStepByStep) {
    openFirstSet();
    tap({"t5", "step3", "step2"});
    EXPECT_EQ(covers(), "13");
    tap({"step1", "step2"});
    EXPECT_EQ(covers(), "3");
    tap({"step3"});
    EXPECT_EQ(covers(), "");

    app.site.fail(Fault::delayed, {.path = "dc2_process"});
    tap({"t1", "bNext", "t5", "step1", "step3"});
    app.site.release();
    app.settle();
    EXPECT_EQ(covers(), "23");
    tap({"step2"});
    EXPECT_EQ(covers(), "3");
    app.saveScreens("activities/trainer-steps");
}

TEST_F(Trainer, TheItemsArticleBlinksThreeTimesAtEachOpening) {
    openFirstSet();
    tap({"bNext", "bNext"});
    for (int opening = 0; opening < 2; ++opening) {
        tap({"t2"});
        QString phases;
        for (int step = 0; step < 40; ++step) {
            const QChar phase = app.property("qtparticle3", "lit").toBool() ? '#' : '.';
            if (!phases.endsWith(phase))
                phases += phase;
            app.advance(100);
        }
        EXPECT_EQ(phases, "#.#.#.#");
    }
    EXPECT_EQ(app.text("qtparticle3/article"), "並列接続");
    EXPECT_FALSE(app.property("qtparticle2", "lit").toBool());
    app.saveScreens("activities/trainer-theme");
}

TEST_F(Trainer, AMovieIsDraggedUntilItsBottomMeetsTheWindows) {
    openFirstSet();
    const QRectF window = app.rect("s1/targetQues");
    EXPECT_GT(window.height(), app.rect("s1/movie").height() + 10);
    EXPECT_NEAR(app.rect("s1/movie").top(), window.top(), 0.01);
    app.drag(window.topLeft() + QPointF(9, 9), window.bottomRight());
    EXPECT_NEAR(app.rect("s1/movie").bottom(), window.bottom(), 1);
    tap({"bNext"});
    EXPECT_NEAR(app.rect("s1/movie").top(), window.top(), 0.01);
}

TEST_F(Trainer, ALateMovieNeverLandsInAnotherItemsPane) {
    app.site.fail(Fault::delayed, {.path = "dc1_process"});
    app.site.fail(Fault::errorStatus, {.path = "dc2_question"});
    openFirstSet();
    tap({"bNext"});
    app.site.release();
    app.settle();
    EXPECT_FALSE(shownMovie(app, "s1/movie") || shownMovie(app, "s5/movie") || shownMovie(app, "s3/movie"));
}

TEST_F(Trainer, FromALessonItShowsTheItemsOwnNumbers) {
    startFromLesson("1-1-9,1-1-4,1-1-2");
    EXPECT_EQ(app.text("header1") + app.text("t1"), "オームの法則と合成抵抗問題 4");
    EXPECT_FALSE(app.isShown("bTop"));
    tap({"bNext"});
    EXPECT_EQ(app.text("t1"), "問題 2");

    startFromLesson("1-1-9");
    EXPECT_EQ(app.text("header1"), "確認問題");
    tap({"row_2", "row_2.1", "bStart"});
    EXPECT_EQ(app.text("t1"), "問題 1");
}

TEST_F(Trainer, OddItemsStillShow) {
    app.site.putFile(
        "/learningactivity/qtp/sets/dc.xml",
        "<s><contents><item no='1'><question file='movies/dc1_question.swf'/><answer number='12'>0</answer>"
        "<help><process file='movies/dc1_question.swf' hint='2'/></help></item></contents></s>");
    openFirstSet();
    tap({"bMark"});
    EXPECT_EQ(answers(), "12345678910×");
    app.saveScreens("activities/trainer-ten-answers");
    tap({"t2", "t4", "t5", "step1", "step2", "step3"});
    EXPECT_TRUE(shownMovie(app, "s5/movie"));
    tap({"t1"});
    EXPECT_FALSE(app.isShown("bPrev") || app.isShown("bNext"));
}

TEST_F(Trainer, AnItemWithoutASolutionStillGetsItsPrinciple) {
    app.site.putFile("/learningactivity/qtp/sets/dc.xml",
                     "<s><contents><item no='1'><question file='movies/dc1_question.swf'/><help><principle "
                     "file='movies/principle_effective.swf'/></help></item></contents></s>");
    openFirstSet();
    tap({"t3"});
    EXPECT_TRUE(shownMovie(app, "s3/movie"));
}

TEST_F(Trainer, WhateverFailsToLoadItCanBeQuit) {
    for (const char* path : {"list.xml", "scotable.xml", "dc.xml", "_question"}) {
        for (const Fault fault : {Fault::errorStatus, Fault::garbage, Fault::unanswered}) {
            app.site.clearFaults();
            app.site.fail(fault, {.path = path});
            startFromLesson("1-1-1");
            EXPECT_EQ(app.isShown("t1"), QString(path) == "_question") << path;
            tap({"bQuit"});
            EXPECT_FALSE(app.isShown("activityMain"));
        }
    }
}

}  // namespace
}  // namespace kalvo::test
