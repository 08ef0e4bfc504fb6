#include "PlayerTest.h"

namespace kalvo::test {

// Between them the sample lessons have every kind of scene and every panel type.
TEST_F(PlayerTest, EverySceneOfTheSampleLessonsShowsSomething) {
    app.start();
    const std::pair<QString, QString> lessons[] = {
        {"ktkk_010101", "A"}, {"ktkk_010101", "C"}, {"ktkk_010105", "C"}, {"cc01_010101", "A"}};
    QSet<QString> pictured;
    for (const auto& [number, level] : lessons) {
        open(number, level);
        for (int index = 0; index < player().sceneCount(); ++index) {
            const QString name = number + '-' + xml::attribute(player().sceneList()[size_t(index)], "ident");
            if (pictured.contains(name) || player().sceneObj(index)->holdsNarration())
                continue;
            pictured.insert(name);
            showScene(index);
            app.advance(3000);
            app.saveScreens("player/" + name);

            const QImage middle = app.grab().copy(200, 100, 624, 500);
            QImage plain = middle;
            plain.fill(middle.pixelColor(0, 0));
            EXPECT_NE(middle, plain) << name;
        }
    }
}

TEST_F(PlayerTest, AllTabsCanBeOpenAtOnceInEveryWindow) {
    app.start();
    app.launchLesson("ktkk_010101");
    app.saveScreens("player/loading");
    app.advance(1000);
    showScene(4);
    app.advance(14'000);
    app.saveScreens("player/popup");
    for (const QString tab : {"control", "la_mc", "text_mc"}) {
        app.tap(tab + "/tabOpen_btn");
        app.saveScreens("player/tab-" + tab);
        app.tap(tab + "/tabClose_btn");
    }

    for (const QString tab : {"control", "la_mc", "text_mc"})
        app.tap(tab + "/tabOpen_btn");
    for (const QSize size : {tabletSize, phoneSize, portraitSize, QSize(390, 844), QSize(667, 375)}) {
        app.resize(size);
        app.saveScreen(QString("player/tabs-%1x%2").arg(size.width()).arg(size.height()));
        for (const char* control :
             {"sceneUI/exitBtn", "houkiDBBtn", "reloadBtn", "sceneUI/nextBtn", "timeSlider/thumb",
              "la_key_mc1", "fontSize_large_btn", "la_mc/tabClose_btn"})
            EXPECT_NO_THROW(app.reach(control)) << control << " at " << size.width();
    }
    app.resize(tabletSize);
    app.tap("la_key_mc3");
    app.saveScreens("player/description");
}

}  // namespace kalvo::test
