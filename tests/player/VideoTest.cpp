#include <QMediaPlayer>

#include "PlayerTest.h"
#include "support/Ffmpeg.h"

namespace kalvo::test {

// A video runs in real time.
class Video : public PlayerTest {
protected:
    Video() {
        app.start();
        open("cc01_010101");
    }

    void useShortVideo() {
        app.site.putFile("/sco/cc01/cc01_010101/cc01_010101_high.flv",
                         writtenByFfmpeg("-f lavfi -i color=red:s=320x120:r=12:d=2 -c:v flv1", "red.flv"));
    }
    void waitForPicture() {
        app.waitFor([] { return !player().sceneObj(1)->picture({}).isNull(); }, "the video's picture");
    }
};

TEST_F(Video, HoldsTheNarrationUntilItEnds) {
    useShortVideo();
    tapControl("nextBtn");
    EXPECT_TRUE(app.isShown("startvideo"));
    waitForPicture();
    const QImage screen = app.grab();
    EXPECT_GT(screen.pixelColor(20, 384).red(), 200);
    EXPECT_EQ(screen.pixelColor(512, 100), Qt::black);

    app.setActive(false);
    app.setActive(true);
    app.advance(5000);
    EXPECT_EQ(frame(), 60);
    app.waitFor([&] { return !app.isShown("startvideo"); }, "the start button to go");
    EXPECT_EQ(scene(), 1);
    app.waitFor([] { return scene() == 2; }, "the video's end");
    EXPECT_TRUE(isPlaying());
}

TEST_F(Video, StopsWhenItIsLeftAndPausesForAnActivity) {
    showScene(1);
    waitForPicture();
    app.saveScreens("player/video");
    const QPointer<QMediaPlayer> media = player().sceneObj(1)->findChild<QMediaPlayer*>();
    tapControl("helpBtn");
    EXPECT_EQ(media->playbackState(), QMediaPlayer::PausedState);
    app.tap("startvideo");
    EXPECT_EQ(media->playbackState(), QMediaPlayer::PlayingState);

    tapControl("backBtn");
    EXPECT_FALSE(media);
    EXPECT_FALSE(app.isShown("startvideo"));
}

TEST_F(Video, OneThatCannotLoadLeavesTheWayOnAndCanBeTriedAgain) {
    for (const auto fault : {site::Fault::errorStatus, site::Fault::garbage}) {
        app.site.fail(fault, {.path = ".flv"});
        showScene(1);
        app.waitFor([&] { return app.isShown("videoFailure"); }, "the failure");
        app.saveScreens("player/video-failed");
        tapControl("nextBtn");
        EXPECT_EQ(scene(), 2);
        app.site.clearFaults();
    }
    app.site.fail(site::Fault::errorStatus, {.path = ".flv", .nth = 1});
    tapControl("backBtn");
    app.tap("startvideo");
    waitForPicture();
}

}  // namespace kalvo::test
