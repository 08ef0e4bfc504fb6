#include "../movie/HandWritten.h"
#include "PlayerTest.h"
#include "core/SharedData.h"
#include "support/FakeSoundOutput.h"

namespace kalvo::test {

using site::Fault;

TEST_F(PlayerTest, ALessonRunsFromThePortalToItsRecord) {
    FakeSoundOutput speaker;
    app.start();
    app.openPortal();
    app.tapOnPortal("#ktkk_010101-B");
    EXPECT_TRUE(app.isShown("loadingMc"));
    app.advance(12'000);
    EXPECT_FALSE(app.isShown("loadingMc"));
    EXPECT_EQ(app.text("sceneTitleTxtField"), "電圧・電流・抵抗");
    EXPECT_EQ(speaker.playingCount(), 1);

    tapControl("playStopBtn");
    const int pausedAt = frame();
    const QImage paused = app.grab();
    app.advance(4100);
    EXPECT_EQ(frame(), pausedAt);
    EXPECT_EQ(app.grab(), paused);
    EXPECT_EQ(speaker.playingCount(), 0);
    EXPECT_EQ(app.text("tScene"), "3/10");
    EXPECT_EQ(app.text("tTime"), "0分/2分");

    // The scene's range, 120 to 354, takes in the hidden scene that follows it.
    const QRectF slider = app.rect("timeSlider");
    app.drag(app.reach("timeSlider/thumb"), {slider.left() + slider.width() / 4, slider.center().y()});
    EXPECT_NEAR(frame(), 178, 4);
    EXPECT_TRUE(isPlaying());

    tapControl("nextBtn");
    EXPECT_EQ(frame(), 354);
    EXPECT_FALSE(app.isShown("timeSlider"));
    tapControl("backBtn");
    EXPECT_EQ(frame(), 120);

    app.tap("text_mc/tabOpen_btn");
    EXPECT_TRUE(app.text("text_mc_txt/words").contains("電気を押し流す力が"));
    app.tap("la_mc/tabOpen_btn");
    app.tap("la_key_mc2");
    EXPECT_TRUE(app.text("desc_txt/words").contains("【でんりゅう】"));
    EXPECT_FALSE(isPlaying());
    app.tap("descwindow_mc/btn_close");
    EXPECT_EQ(SharedData::getLessonStatus(), "browsed");

    app.advance(90'000);
    EXPECT_TRUE(app.isShown("DDQuiz3"));
    EXPECT_EQ(speaker.playingCount(), 0);
    tapControl("exitBtn");
    EXPECT_TRUE(app.isShown("portalPage"));
    const QList<site::Row> logs = app.site.rows("Scorm_log__c");
    ASSERT_EQ(logs.size(), 1);
    EXPECT_EQ(logs[0]["Data2__c"], "ktkk_010101");
    EXPECT_TRUE(logs[0]["Data5__c"].contains("completed,106.1,")) << logs[0]["Data5__c"];
}

TEST_F(PlayerTest, EachLevelPlaysItsOwnScenes) {
    app.start();
    const std::pair<QString, QString> levels[] = {{"A", "s01 s02 s03 s04 s05 s06 s07 s10 s11 s12"},
                                                  {"B", "s01 s02 s03 s05 s06 s07 s08 s10 s11 s12"},
                                                  {"C", "s01 s02 s03 s05 s07 s08 s09 s10 s11 s12"}};
    for (const auto& [level, expected] : levels) {
        open("ktkk_010101", level);
        QStringList shown;
        app.clock.advance(100'000,
                          [&] { shown << xml::attribute(player().sceneList()[size_t(scene())], "ident"); });
        shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
        EXPECT_EQ(shown.join(' '), expected);
    }
}

TEST_F(PlayerTest, HiddenScenesAtBothEndsAreNeverHeard) {
    putLesson(panelScene(0, "A") + panelScene(5) + panelScene(10) + panelScene(15, "A"), 240);
    app.start();
    open("t_1");
    EXPECT_EQ(frame(), 60);
    app.advance(10'100);
    EXPECT_EQ(scene(), 1);
    EXPECT_FALSE(isPlaying());
    player().resumeLesson();
    EXPECT_FALSE(isPlaying());
    tapControl("reloadBtn");
    EXPECT_EQ(frame(), 120);
    EXPECT_TRUE(isPlaying());
}

TEST_F(PlayerTest, ANarrationThatEndsTooEarlyStillLetsTheLearnerFinish) {
    putLesson(panelScene(0) + panelScene(50) + panelScene(60), 24);
    app.start();
    open("t_1");
    for (int step = 0; step < 2; ++step) {
        app.advance(3000);
        tapControl("nextBtn");
    }
    app.advance(3000);
    EXPECT_EQ(scene(), 2);
    EXPECT_EQ(SharedData::getLessonStatus(), "completed");
}

TEST_F(PlayerTest, ScenesKeepTheirTimesWhateverTheNarrationsRateOrNesting) {
    // Ten seconds of 8-bit samples at 11,025 Hz.
    const auto stream = [](int rate) {
        return record(45, hex("04 34") + u16(0)) +
               (record(19, QByteArray(11'025 / rate, '\x80')) + showFrame).repeated(10 * rate);
    };
    const QByteArray narrations[] = {atFrameRate(25, movieFile(stream(25))),
                                     atFrameRate(8, movieFile(stream(8))),
                                     movieFile(clip(1, 120, stream(12)) + place(1, 1) + showFrame)};
    putLesson(panelScene(0) + panelScene(3) + panelScene(5, "A") + panelScene(8), 1);
    app.start();
    for (const QByteArray& narration : narrations) {
        app.site.putFile("/sco/t/t_1/t_1.swf", narration);
        open("t_1");
        app.advance(2500);
        EXPECT_EQ(scene(), 0);
        tapControl("playStopBtn");
        EXPECT_EQ(app.sound.playingCount(), 0);
        tapControl("playStopBtn");
        app.advance(1500);
        EXPECT_EQ(scene(), 1);
        app.advance(1500);
        EXPECT_NEAR(frame(), 8.5 * 12, 3);
        app.advance(2000);
        EXPECT_EQ(scene(), 2);
        EXPECT_FALSE(isPlaying());
    }
}

TEST_F(PlayerTest, ALessonThatCannotLoadLeadsBackToThePortal) {
    const struct {
        const char* path;
        Fault fault;
        int afterMs;
    } cases[] = {{"010101.xml", Fault::errorStatus, 0},     {"010101.xml", Fault::garbage, 0},
                 {"010101.xml", Fault::unanswered, 20'000}, {"circuit.swf", Fault::errorStatus, 20'000},
                 {"basic.swf", Fault::garbage, 20'000},     {"010101.swf", Fault::cutShort, 21'000}};
    app.start();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.path);
        app.site.clearFaults();
        app.site.fail(each.fault, {.path = each.path});
        app.launchLesson("ktkk_010101");
        if (each.afterMs > 0) {
            app.advance(each.afterMs - 1);
            EXPECT_TRUE(app.isShown("loadingMc"));
            app.advance(1);
        }
        EXPECT_TRUE(app.isShown("header_swv"));
        EXPECT_FALSE(app.isShown("fPresentView"));
    }
    putLesson(panelScene(0, "A"), 24);
    app.launchLesson("t_1");
    EXPECT_TRUE(app.isShown("header_swv"));
    EXPECT_TRUE(app.site.rows("Scorm_log__c").isEmpty());
}

TEST_F(PlayerTest, ALessonStartsCleanWhateverCameBefore) {
    FakeSoundOutput speaker;
    putLesson(panelScene(0) + panelScene(50), 720);
    app.start();
    open("ktkk_010101");
    showScene(2);
    app.tap("la_mc/tabOpen_btn");
    app.pinch({500, 300}, 1.5);

    // The second lesson's narration arrives only when the third plays.
    app.site.fail(Fault::delayed, {.path = "010105.swf"});
    app.launchLesson("ktkk_010105");
    app.advance(15'000);
    EXPECT_EQ(speaker.playingCount(), 0);
    open("t_1");
    app.site.release();
    app.advance(30'000);
    EXPECT_EQ(player().sceneCount(), 2);
    EXPECT_NEAR(frame(), 361, 1);
    EXPECT_EQ(app.rect("stage"), QRectF(0, 0, 1024, 768));
    EXPECT_EQ(app.text("sceneTitleTxtField"), "");
    EXPECT_TRUE(app.isShown("la_mc/tabOpen_btn"));
    EXPECT_FALSE(app.isShown("koutan_robo_mc"));
}

TEST_F(PlayerTest, NothingIsHeardWhileTheAppIsInTheBackground) {
    app.start();
    app.launchLesson("ktkk_010101");
    app.setActive(false);
    app.advance(5000);
    EXPECT_EQ(frame(), 1);
    app.setActive(true);
    app.advance(1000);
    EXPECT_NEAR(frame(), 13, 1);
}

}  // namespace kalvo::test
