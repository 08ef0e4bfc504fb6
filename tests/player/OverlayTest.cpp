#include "PlayerTest.h"
#include "core/AppRoot.h"
#include "core/SharedData.h"

namespace kalvo::test {

class Overlay : public PlayerTest {
protected:
    Overlay() { app.start(); }

    QString usable() {
        app.tap("control/tabOpen_btn");
        QStringList names;
        for (const QString name : {"backBtn", "playStopBtn", "reloadBtn", "nextBtn"}) {
            if (app.property("master/" + name, "enabled").toBool())
                names << name;
        }
        return names.join(' ') + (app.isShown("timecontroller/cover") ? "" : " timeSlider");
    }
};

TEST_F(Overlay, TheSceneDecidesWhichButtonsCanBeUsed) {
    open("ktkk_010101");
    EXPECT_EQ(usable(), "nextBtn");
    showScene(1);
    EXPECT_EQ(usable(), "backBtn playStopBtn reloadBtn nextBtn timeSlider");
    showScene(9);
    EXPECT_EQ(usable(), "backBtn");
    tapControl("backBtn");
    EXPECT_EQ(usable(), "backBtn nextBtn");
}

TEST_F(Overlay, ActivitiesPauseTheLessonAndReturnToIt) {
    open("ktkk_010101");
    QString view;
    QObject receiver;
    QObject::connect(&app.root(), &AppRoot::viewChanged, &receiver,
                     [&](const QString& name) { view = name; });
    const std::pair<QString, QString> buttons[] = {{"quizBtn", "Activity_DDQuiz"},
                                                   {"qtpSimulatorBtn", "Activity_QTP_SCO"},
                                                   {"helpBtn", "Help"},
                                                   {"workbookBtn", "Workbook"}};
    for (const auto& [button, expected] : buttons) {
        showScene(2);
        tapControl(button);
        EXPECT_EQ(view, expected);
        if (expected.startsWith("Activity_"))
            app.changeView("returnPage");
        EXPECT_FALSE(isPlaying());
        EXPECT_TRUE(app.isShown("timeSlider")) << button;
    }

    showScene(9);
    app.changeView("Present_return_play");
    EXPECT_EQ(scene(), 0);
    EXPECT_TRUE(isPlaying());
}

TEST_F(Overlay, TheMascotOffersTheScenesMiniExplanationsAndCanBeMovedAside) {
    const QList<miniexpObj>& offered = app.root().fActivityView->miniexpItemArray;
    open("ktkk_010101", "C");
    EXPECT_FALSE(app.isShown("koutan_robo_mc"));
    showScene(4);
    EXPECT_EQ(offered.size(), 3);
    open("ktkk_010101", "A");
    showScene(9);
    EXPECT_EQ(offered.size(), 4);
    showScene(6);
    EXPECT_EQ(offered.size(), 2);

    app.drag(app.reach("koutan_robo_mc"), {1020, 300});
    EXPECT_TRUE(isPlaying());
    showScene(2);
    EXPECT_EQ(app.rect("koutan_robo_mc").x(), 1024 - 2 * 70);
    app.tap("koutan_robo_mc");
    EXPECT_TRUE(app.isShown("activitySub"));
    EXPECT_EQ(SharedData::getReturnPage(), "Present_return");
    EXPECT_FALSE(isPlaying());
}

TEST_F(Overlay, LongTextsScrollBySwipesAndTheChosenSizeLasts) {
    const QString keyword = R"(<kwstring><langstring priority="1">語</langstring></kwstring>)";
    const QString cuts = QString(R"(<cut><span class="default1">行</span></cut>)").repeated(8);
    putLesson(
        panelScene(0).replace("<langtext/>", "<langtext>" + cuts + "</langtext>") + keyword.repeated(40),
        240);
    open("t_1");
    app.tap("text_mc/tabOpen_btn");
    const QPointF text = app.reach("text_mc_txt");
    const SwipeText& narration = *player().overlay().texts()->narrationText();
    for (const auto& [dy, line] : {std::pair{-40, 3}, {-40, 5}, {40, 2}, {0, 2}}) {
        app.drag(text, text + QPointF(0, dy));
        EXPECT_EQ(narration.scrollV(), line);
    }
    app.tap("fontSize_large_btn");

    open("t_1");
    app.tap("text_mc/tabOpen_btn");
    EXPECT_TRUE(app.text("text_mc_txt/words").contains("font-size:31px"));
    app.tap("la_mc/tabOpen_btn");
    EXPECT_TRUE(app.isShown("la_key_mc38"));
    EXPECT_FALSE(app.isShown("la_key_mc39"));
    const QPointF entry = app.reach("la_key_mc1");
    app.drag(entry, entry + QPointF(2, 2));
    EXPECT_FALSE(app.isShown("descwindow_mc"));
    app.drag(entry, entry + QPointF(2, 1));
    EXPECT_TRUE(app.isShown("descwindow_mc"));
}

TEST_F(Overlay, GivesWayToAZoomedSceneAndComesBack) {
    open("ktkk_010101");
    app.resize(phoneSize);
    EXPECT_EQ(app.rect("stage"), QRectF(162, 0, 520, 390));
    showScene(3);
    app.pinch({420, 200}, 2);
    EXPECT_FALSE(app.isShown("sceneUI"));
    app.drag({100, 50}, {800, 380});
    EXPECT_EQ(app.rect("stage"), QRectF(0, 0, 1040, 780));
    app.saveScreen("player/zoomed-phone");
    app.tapAt({400, 200});
    app.tapAt({400, 200});
    EXPECT_TRUE(app.isShown("sceneUI"));

    // The quiz takes no gestures, so it must not be reached zoomed.
    showScene(8);
    app.pinch({420, 200}, 1.5);
    app.advance(6000);
    app.pinch({420, 70}, 1.5);
    EXPECT_EQ(app.rect("DDQuiz3"), QRectF(162, 0, 520, 390));
    EXPECT_TRUE(app.isShown("sceneUI"));
}

}  // namespace kalvo::test
