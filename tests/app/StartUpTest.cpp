#include <QProcess>
#include <QSignalSpy>

#include "core/AppRoot.h"
#include "core/SharedData.h"
#include "support/Test.h"
#include "support/driver/AppDriver.h"

namespace kalvo::test {

TEST(StartUp, TheSplashCoversThePortalForASecond) {
    AppDriver app;
    app.device.osText = "Windows 10";
    app.startAtSplash();
    app.saveScreens("app/splash");
    app.advance(999);
    EXPECT_TRUE(app.isShown("splash"));
    app.advance(1);
    EXPECT_FALSE(app.isShown("splash"));
    EXPECT_TRUE(app.isShown("header_swv"));
    EXPECT_FALSE(app.isShown("controls"));
    EXPECT_EQ(SharedData::getTarsuVerion().deviceOS, "W");
}

TEST(StartUp, GoesOnWithADamagedDatabaseAndUnwritableStorage) {
    AppDriver app;
    ASSERT_TRUE(app.files.write(app.files.storagePath("kalvo.db"), QByteArray(4096, 'x')));
    app.files.refusesWrite = [](const QString&) { return true; };
    app.settings.debugSQLite = app.settings.qtiSwfMode = true;
    app.start();
    EXPECT_TRUE(app.isShown("fMenuView"));
}

TEST(StartUp, CopiesTheInstalledDataOverWhatIsStored) {
    AppDriver app;
    const QString page = "data/workbookHtml/load_wb.html";
    ASSERT_TRUE(app.files.write(app.files.storagePath(page), "stale"));
    app.start();
    const auto installed = app.files.read(app.files.installPath(page));
    ASSERT_TRUE(installed);
    EXPECT_EQ(*app.files.read(app.files.storagePath(page)), *installed);
}

TEST(StartUp, AMissingSettingsFileEndsTheProgramWithAMessage) {
    QProcess program;
    program.start(buildPath("bin/kalvo"), {"--config", "nowhere.ini"});
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitCode(), 2);
    EXPECT_TRUE(program.readAllStandardError().contains("nowhere.ini"));
}

TEST(Lifecycle, AResizeIsAnnouncedOnceWithTheNewSize) {
    AppDriver app;
    app.start();
    QSignalSpy notices(&app.root(), &AppRoot::appSizeChanged);
    app.resize(portraitSize);
    EXPECT_EQ(notices.size(), 1);
    EXPECT_EQ(QSizeF(SharedData::getStageWidth(), SharedData::getStageHeight()), portraitSize);
}

TEST(Lifecycle, TimeInTheBackgroundIsNotStudyTimeAlsoWithNoLessonLoaded) {
    AppDriver app;
    app.start();
    app.changeView("Present_return");
    SharedData::setActivityStatus(true);
    SharedData::startLearningTimer();
    app.advance(2000);
    app.setActive(false);
    app.advance(30'000);
    app.setActive(false);
    app.advance(30'000);
    app.setActive(true);
    app.advance(500);
    app.setActive(true);
    EXPECT_EQ(SharedData::getLearningTimer(), "2.5");
}

}  // namespace kalvo::test
