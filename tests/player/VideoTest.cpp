#include "PlayerTest.h"
#include "player/scenes/VideoPlayer.h"
#include "support/Ffmpeg.h"

namespace kalvo::test {

// A video runs in real time.
class Video : public PlayerTest {
protected:
    Video() {
        app.start();
        open("cc01_010101");
    }

    void putVideo(const QString& sources) {
        app.site.putFile("/sco/cc01/cc01_010101/cc01_010101_high.flv",
                         writtenByFfmpeg(sources + " -c:v flv1", "video.flv"));
    }
    // Long enough to see it held and let go on a busy machine, but not more.
    void useRedVideo() { putVideo("-f lavfi -i color=red:s=320x120:r=12:d=6"); }
    // As the course's are, with sound, and long enough for the player to start on half of it.
    void useLongVideo() {
        putVideo(
            "-f lavfi -i testsrc=s=320x240:r=12:d=12 -f lavfi -i sine=r=22050:d=12 -c:a libmp3lame -ar "
            "22050");
    }
    void waitForPicture() {
        app.waitFor([] { return !player().sceneObj(1)->picture({}).isNull(); }, "the video's picture",
                    videoWaitMs);
    }
    void waitForEnd() {
        app.waitFor([] { return scene() == 2; }, "the video's end", videoWaitMs);
    }
};

TEST_F(Video, HoldsTheNarrationUntilItEnds) {
    useRedVideo();
    app.site.fail(site::Fault::delayed, {.path = ".flv"});
    tapControl("nextBtn");
    EXPECT_TRUE(app.isShown("startvideo"));
    app.site.release();
    waitForPicture();
    const QImage screen = app.grab();
    EXPECT_GT(screen.pixelColor(20, 384).red(), 200);
    EXPECT_EQ(screen.pixelColor(512, 100), Qt::black);

    app.setActive(false);
    app.setActive(true);
    app.advance(5000);
    EXPECT_EQ(frame(), 60);
    app.waitFor([&] { return !app.isShown("startvideo"); }, "the start button to go", videoWaitMs);
    EXPECT_EQ(scene(), 1);
    waitForEnd();
    EXPECT_TRUE(isPlaying());
}

// The site holds the second half of the course's video back, so that it cannot end before the test.
TEST_F(Video, StopsWhenItIsLeftAndPausesForAnActivity) {
    app.site.fail(site::Fault::stalled, {.path = ".flv"});
    showScene(1);
    app.tap("startvideo");
    waitForPicture();
    app.saveScreens("player/video");
    const QPointer<VideoPlayer> media = player().sceneObj(1)->findChild<VideoPlayer*>();
    const auto waitFor = [&](QMediaPlayer::PlaybackState state, const char* what) {
        app.waitFor([&] { return media->playbackState() == state; }, what, videoWaitMs);
    };
    waitFor(QMediaPlayer::PlayingState, "the video to play");
    tapControl("helpBtn");
    waitFor(QMediaPlayer::PausedState, "the pause");
    app.tap("startvideo");
    waitFor(QMediaPlayer::PlayingState, "the video to play on");

    tapControl("backBtn");
    EXPECT_FALSE(media);
    EXPECT_FALSE(app.isShown("startvideo"));
}

// The start button plays what has arrived of a file, from the one request, and the screen goes on
// meanwhile: the site holds the second half of the file back.
TEST_F(Video, PlaysWhileItArrivesAndCanBeLeftWhileItWaits) {
    app.site.fail(site::Fault::stalled, {.path = ".flv"});
    putVideo("-f lavfi -i color=red:s=320x120:r=12:d=2");
    tapControl("nextBtn");
    app.tap("startvideo");
    app.saveScreens("player/video-arriving");
    tapControl("nextBtn");
    EXPECT_EQ(scene(), 2) << "the learner cannot leave a video that waits for its file";

    useLongVideo();
    app.site.clearRequests();
    tapControl("backBtn");
    app.tap("startvideo");
    waitForPicture();
    EXPECT_EQ(app.site.heldCount(), 1) << "the video showed only once it had arrived";
    app.site.release();
    waitForEnd();
    EXPECT_EQ(app.site.requests({.path = ".flv"}).size(), 1);
}

TEST_F(Video, OneThatCannotLoadLeavesTheWayOnAndCanBeTriedAgain) {
    for (const auto fault : {site::Fault::errorStatus, site::Fault::garbage}) {
        app.site.fail(fault, {.path = ".flv"});
        showScene(1);
        app.waitFor([&] { return app.isShown("videoFailure"); }, "the failure", videoWaitMs);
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
