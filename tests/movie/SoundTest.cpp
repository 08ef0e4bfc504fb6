#include "HandWritten.h"
#include "movie/SoundPlayer.h"
#include "support/FakeSoundOutput.h"
#include "support/Ffmpeg.h"
#include "support/ManualClock.h"
#include "support/Test.h"

namespace kalvo::test {
namespace {

// Its pitch tells the time: 200 Hz in the first second, and 100 more in each that follows.
QString risingTone(int seconds) {
    return QString("aevalsrc=0.5*sin(2*PI*(200+100*floor(t))*t):d=%1").arg(seconds);
}

std::pair<char, QByteArrayList> codedTone(const QString& codec) {
    return codedSound(risingTone(2), codec);
}

struct SoundTest : testing::Test {
    SoundTest() { speaker.records = true; }

    // In the fifth of a second from `ms` into the latest sound; 0 for silence.
    int pitchAt(int ms) {
        const auto& samples = speaker.lastRecording();
        const size_t start = size_t(ms) * soundSampleRate / 1000;
        int swings = 0;
        bool high = false;
        for (size_t i = start; i < start + soundSampleRate / 5; ++i) {
            if (high ? samples.at(i).right < -8000 : samples.at(i).right > 8000) {
                high = !high;
                ++swings;
            }
        }
        return qRound(swings * 2.5 / 100) * 100;
    }

    ManualClock clock;
    FakeSoundOutput speaker;
};

TEST_F(SoundTest, FramesFollowWhatIsHeardOrElseTheClock) {
    const QByteArray narration = narrationOf(risingTone(30));
    const struct {
        bool present;
        double speed;
        int latencyMs;
        int frameAfter20s;
    } cases[] = {
        {true, 1, 0, 241}, {true, 1.1, 0, 265}, {true, 0.9, 0, 217}, {true, 1, 500, 235}, {false, 1, 0, 241}};
    for (const auto& each : cases) {
        speaker.present = each.present;
        speaker.speed = each.speed;
        speaker.latencyMs = each.latencyMs;
        const auto movie = opened(narration);
        movie->gotoAndPlay(1);
        int previous = 1;
        clock.advance(20'000, [&] {
            EXPECT_GE(movie->currentFrame(), previous);
            previous = movie->currentFrame();
        });
        EXPECT_NEAR(movie->currentFrame(), each.frameAfter20s, 1);
    }
}

TEST_F(SoundTest, TheBeatStaysOnTheFramesOfADeviceThatRunsFast) {
    speaker.speed = 1.01;
    const auto movie = opened(narrationOf(risingTone(30)));
    clock.advance(20'000, [&] {
        const double heardMs = 1000.0 * double(speaker.lastRecording().size()) / soundSampleRate;
        EXPECT_NEAR(heardMs, (movie->currentFrame() - 1) * 1000.0 / 12, 10);
    });
}

TEST_F(SoundTest, TheSoundFollowsPausesAndJumps) {
    const auto movie = opened(narrationOf(risingTone(10)));
    movie->gotoAndStop(1);
    clock.advance(1000);
    EXPECT_EQ(speaker.startedCount, 0);

    movie->gotoAndPlay(7 * 12 + 4);
    clock.advance(1000);
    EXPECT_EQ(pitchAt(0), 900);

    movie->stop();
    clock.advance(5000);
    EXPECT_EQ(speaker.playingCount(), 0);
    EXPECT_NEAR(movie->currentFrame(), 8 * 12 + 4, 1);
    movie->play();
    clock.advance(300);
    EXPECT_EQ(pitchAt(0), 1000);

    // A scene that begins just where the narration is must not make it stumble.
    const int started = speaker.startedCount;
    movie->gotoAndPlay(movie->currentFrame());
    EXPECT_EQ(speaker.startedCount, started);

    movie->gotoAndPlay(16);
    movie->setVolume(0.1);
    clock.advance(300);
    EXPECT_EQ(pitchAt(0), 0);
}

TEST_F(SoundTest, AStallOrALostDeviceNeverHidesTheLastFrame) {
    const auto movie = opened(narrationOf(risingTone(5)));
    movie->gotoAndPlay(1);
    clock.advance(1000);
    speaker.present = false;
    clock.advance(1000);
    EXPECT_NEAR(movie->currentFrame(), 25, 1);

    clock.jump(60'000);
    EXPECT_EQ(movie->currentFrame(), movie->totalFrames());
    clock.advance(84);
    EXPECT_EQ(movie->currentFrame(), 1);
}

TEST_F(SoundTest, EveryCodingStreamsAndAGapIsSilent) {
    for (const char* codec : {"-c:a adpcm_swf", "-c:a nellymoser", "-c:a pcm_s16le -ac 2", "-c:a pcm_u8"}) {
        SCOPED_TRACE(codec);
        const auto [format, packets] = codedTone(codec);
        QByteArray tone;
        for (const QByteArray& packet : packets)
            tone += record(19, packet);
        const QByteArray threeSeconds = showFrame.repeated(36);
        const auto movie = opened(
            movieFile(record(45, hex("00") + format + u16(0)) + tone + threeSeconds + tone + threeSeconds));
        clock.advance(5000);
        EXPECT_EQ((std::vector{pitchAt(100), pitchAt(1500), pitchAt(2500), pitchAt(3100)}),
                  (std::vector{200, 300, 0, 200}));
    }
}

TEST_F(SoundTest, AnEventSoundStartsOnItsFrameRepeatsAndIsStoppedByAnother) {
    // ADPCM groups follow each other bit by bit, without the header that each packet of ffmpeg has.
    auto [format, packets] = codedTone("-c:a adpcm_swf");
    BitFields groups = {{2, 2}};
    for (const QByteArray& packet : packets) {
        for (int bit = 2; bit < 2 + 22 + 4095 * 4; ++bit)
            groups.emplace_back(1, packet[bit / 8] >> (7 - bit % 8));
    }
    const auto movie =
        opened(movieFile(record(14, u16(1) + format + u32(44'100) + bits(groups)) + showFrame.repeated(6) +
                         record(15, hex("0100 04 0900")) + showFrame.repeated(36) +
                         record(15, hex("0100 20")) + showFrame.repeated(12)));
    clock.advance(450);
    EXPECT_EQ(speaker.startedCount, 0);
    clock.advance(2900);
    EXPECT_EQ((std::vector{pitchAt(100), pitchAt(1500), pitchAt(2100)}), (std::vector{200, 300, 200}));
    clock.advance(200);
    EXPECT_EQ(speaker.playingCount(), 0);
}

TEST_F(SoundTest, ThePlayerTakesMp3FilesAndMoviesWithASound) {
    const auto [format, frames] = codedTone("-c:a libmp3lame");
    const QByteArray files[] = {
        writtenByFfmpeg("-f lavfi -i " + risingTone(2) + " -ar 48000 -ac 2", "tone.mp3"),
        narrationOf(risingTone(2)),
        movieFile(record(14, u16(1) + format + u32(44'100) + u16(1105) + frames.join()) + showFrame),
    };
    for (const QByteArray& file : files) {
        const auto player = SoundPlayer::fromBytes(file);
        ASSERT_TRUE(player);
        (*player)->play();
        clock.advance(1800);
        EXPECT_TRUE((*player)->isPlaying());
        EXPECT_EQ((std::vector{pitchAt(200), pitchAt(1500)}), (std::vector{200, 300}));
        clock.advance(400);
        EXPECT_FALSE((*player)->isPlaying());
    }
    EXPECT_FALSE(SoundPlayer::fromBytes(movieFile(showFrame)));
    EXPECT_FALSE(SoundPlayer::fromBytes("<html>not found</html>"));
}

}  // namespace
}  // namespace kalvo::test
