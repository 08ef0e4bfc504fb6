#include "HandWritten.h"
#include "support/FakeSoundOutput.h"
#include "support/Ffmpeg.h"
#include "support/ManualClock.h"
#include "support/Test.h"

// Streamed sounds laid out as authoring tools do it. Each is silent up to one frame, and loud from there.
namespace kalvo::test {
namespace {

constexpr int mp3Samples = 576;
constexpr int mp3Latency = 1105;

QByteArray mp3Head(int latency) {
    return record(18, hex("0a 2a") + u16(1837) + u16(latency));
}

// Loud after 4 of its 5 seconds. A block takes the whole MP3 frames that fit; its seek samples tell
// by how much it begins before its frame. A frame that gets none has `emptyBlock`.
QByteArray mp3Blocks(int frameRate, const QByteArray& emptyBlock = {}, int seconds = 5) {
    static const QByteArrayList frames =
        codedSound("aevalsrc=0.5*sin(2*PI*400*t)*trunc(t/4):d=5", "-c:a libmp3lame").second;
    QByteArray records;
    int used = 0;
    for (int frame = 0; frame < seconds * frameRate; ++frame) {
        const int seek = mp3Latency + frame * 22'050 / frameRate - used * mp3Samples;
        const int count = (frame + 1) * 22'050 / frameRate / mp3Samples - used;
        const QByteArray block = u16(count * mp3Samples) + u16(seek) + frames.mid(used, count).join();
        records += (count > 0 ? record(19, block) : emptyBlock) + showFrame;
        used += count;
    }
    return records;
}

// 5,512 Hz at two bits a sample. The bits that fill up each block's last byte decode as samples too.
const QByteArray adpcmHead = record(45, hex("02 12") + u16(459));
QByteArray adpcmBlocks(int frameCount, bool loud) {
    BitFields fields = {{2, 0}, {16, loud ? 16'000 : 0}, {6, 0}};
    for (int sample = 1; sample < 459; ++sample)
        fields.emplace_back(2, sample % 2 * 2);
    return (record(19, bits(fields)) + showFrame).repeated(frameCount);
}

TEST(StreamLayout, EachFrameIsShownWhileItsOwnSoundIsHeard) {
    const QByteArray head = mp3Head(mp3Latency);
    const QByteArray quiet = adpcmHead + adpcmBlocks(12, false);
    const QByteArray loud = adpcmBlocks(12, true);
    const QByteArray noSamples = record(19, u16(0) + u16(0));
    const struct {
        const char* layout;
        QByteArray records;
        int loudFrame;
        int headerRate = 12;
        int rate = headerRate;
    } cases[] = {
        {"three or four MP3 frames a block", head + mp3Blocks(12), 49},
        {"the latency only in the first block", mp3Head(0) + mp3Blocks(12), 49},
        {"a late start", head + showFrame.repeated(30) + mp3Blocks(12), 79},
        {"empty blocks first", head + (noSamples + showFrame).repeated(30) + mp3Blocks(12), 79},
        {"a second sound", head + mp3Blocks(12, {}, 1) + showFrame.repeated(9) + mp3Blocks(12), 70},
        {"24 frames a second", head + mp3Blocks(24), 97, 24},
        {"8 frames a second", head + mp3Blocks(8), 33, 8},
        {"frames too short to have a block each", head + mp3Blocks(60), 241, 60},
        {"or to fill it", head + mp3Blocks(60, noSamples), 241, 60},
        {"a header that misstates the rate", head + mp3Blocks(12), 49, 30, 12},
        {"ADPCM", quiet + loud, 13},
        {"one frame without a block", quiet + showFrame + loud, 14},
        {"two empty blocks", quiet + (record(19) + showFrame).repeated(2) + loud, 15},
        {"blocks a little longer than frames", quiet + adpcmBlocks(1428, false) + loud, 1441},
    };
    ManualClock clock;
    FakeSoundOutput speaker;
    speaker.records = true;
    const auto firstLoudMs = [&] {
        const auto& samples = speaker.lastRecording();
        const auto found = std::ranges::find_if(samples, [](SoundSample each) { return each.left > 8000; });
        return 1000.0 * double(found - samples.begin()) / soundSampleRate;
    };

    for (const auto& each : cases) {
        SCOPED_TRACE(each.layout);
        const auto movie = opened(atFrameRate(each.headerRate, movieFile(each.records)));
        movie->gotoAndPlay(each.loudFrame - each.rate / 2);
        clock.advance(700);
        EXPECT_NEAR(firstLoudMs(), 500, 20);

        movie->gotoAndPlay(1);
        while (movie->currentFrame() < each.loudFrame)
            clock.advance(10);
        const double shownAtMs = 1000.0 * double(speaker.lastRecording().size()) / soundSampleRate;
        clock.advance(300);
        EXPECT_NEAR(firstLoudMs(), shownAtMs, each.rate == 12 ? 30 : 130);
    }
}

TEST(StreamLayout, AStreamInsideAClipPlaysWhileTheClipIsThere) {
    ManualClock clock;
    FakeSoundOutput speaker;
    const auto movie =
        opened(movieFile(clip(1, 60, adpcmHead + adpcmBlocks(60, true)) + showFrame.repeated(12) +
                         place(1, 1) + showFrame.repeated(12) + record(28, u16(1)) + showFrame.repeated(12)));
    for (const int playing : {0, 1, 0}) {
        clock.advance(850);
        EXPECT_EQ(speaker.playingCount(), playing);
    }
}

}  // namespace
}  // namespace kalvo::test
