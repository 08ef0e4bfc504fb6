/*
 * Tests the reading of whole files: the header upgrade, files that must be refused, and files
 * whose bad items must be left out while the rest is shown. The upgrade is judged byte by byte
 * against files built by hand. For damaged content the test places a good square after the bad
 * records and looks for its colour, so the reader has to get past them first.
 */
#include "HandWritten.h"
#include "movie/HeaderUpgrade.h"
#include "support/ManualClock.h"
#include "support/Test.h"

namespace kalvo::test {
namespace {

TEST(MovieFileTest, TheUpgradeLeavesAPlainVersionTenFileWithTheScriptFlag) {
    // 44 11 is record 69 with 4 bytes of flags, and 08 is the script flag. The upgrade has to put
    // this record first when the file has none.
    const QByteArray flagged = movieFile(hex("4411 08000000") + showFrame);
    const QByteArray withOtherFlag = hex("4411 01000000") + showFrame;
    const struct {
        const char* name;
        QByteArray given;
        QByteArray expected;
    } cases[] = {
        {"plain", movieFile(showFrame, 6), flagged},
        {"compressed", movieFile(showFrame, 7, true), flagged},
        {"has the record", movieFile(withOtherFlag, 8), movieFile(hex("4411 09000000") + showFrame)},
        {"has it, compressed", movieFile(withOtherFlag, 8, true),
         movieFile(hex("4411 09000000") + showFrame)},
        {"has it in the long form", movieFile(hex("7f11 04000000 00000000"), 8),
         movieFile(hex("7f11 04000000 08000000"))},
        {"short rectangle", hex("46575308 13000000 00 000c 0100 4411 00000000"),
         hex("4657530a 13000000 00 000c 0100 4411 08000000")},
        {"new enough", movieFile(showFrame, 9, true), movieFile(showFrame, 9, true)},
    };
    for (const auto& [name, given, expected] : cases) {
        const auto upgraded = upgradeHeader(given);
        ASSERT_TRUE(upgraded) << name;
        EXPECT_EQ(*upgraded, expected) << name;
    }
}

TEST(MovieFileTest, UnreadableFilesAreErrors) {
    // The unknown record 777 must be skipped, so the whole file loads. When the shortened copy
    // fails, the cut is the reason.
    const QByteArray good = movieFile(record(777, QByteArray(100, 'x')) + showFrame, 6, true);
    EXPECT_TRUE(Movie::fromBytes(good));
    // 21 bytes are the 8 in front, 9 for the rectangle and 4 for rate and frame count, so not even
    // an end record is left. The lying record claims about 2 GiB with 2 bytes behind it. The last
    // body is 257 MiB of zeros, small when compressed, so the limit has to count unpacked bytes.
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", {}},
        {"a web page", "<html>not found</html>"},
        {"header only", movieFile({}).left(21)},
        {"compressed and cut short", good.chopped(12)},
        {"lying record length", movieFile(hex("bf00 ffffff7f 0100"))},
        {"beyond 256 MiB", good.left(8) + deflated(QByteArray(257 << 20, 0))},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_FALSE(Movie::fromBytes(bytes)) << name;
}

// Clips 2 to `levels`, each holding `copies` of the one before.
QByteArray nested(int levels, int copies) {
    QByteArray records = clip(2, 1, showFrame);
    for (int id = 3; id <= levels; ++id) {
        QByteArray inside;
        for (int depth = 1; depth <= copies; ++depth)
            inside += place(depth, id - 1);
        records += clip(id, 1, inside + showFrame);
    }
    return records + place(1, levels);
}

TEST(MovieFileTest, HostileItemsAreLeftOutAndTheRestIsShown) {
    ManualClock clock;
    QByteArray masks;
    for (int depth = 1; depth < 20'000; ++depth)
        masks += record(26, hex("42") + u16(depth) + u16(1) + u16(20'000));
    // The bitmap claims 65535 by 65535 pixels, some 16 GiB at four bytes each, with a single byte
    // of data. The length inside the clip is the largest that 32 bits hold.
    const std::pair<const char*, QByteArray> cases[] = {
        {"a clip in itself", clip(2, 2, place(1, 2) + place(2, 2) + showFrame + showFrame) + place(1, 2)},
        {"absurd nesting", nested(20'000, 1)},
        {"a billion clips", nested(11, 10)},
        {"masks within masks", masks},
        {"a huge bitmap", record(20, hex("0900 05 ffff ffff") + deflated("x")) +
                              filledSquare(2, hex("41 0900") + matrix(0, 0)) + place(1, 2)},
        {"a lying length in a clip", clip(2, 1, hex("bf06 ffffffff")) + place(1, 2)},
        {"a shape cut short", record(32, u16(2) + rect(9, 9) + hex("ff ffff 00")) + place(1, 2)},
        {"an undefined id", place(1, 999)},
    };
    for (const auto& [name, records] : cases) {
        const auto movie = opened(
            movieFile(filledSquare(1, hex("00 ff0000ff")) + records + place(30'000, 1, 50, 50) + showFrame));
        // 200 ms is enough for two frames, so clips with a second frame reach it before the
        // picture is taken.
        clock.advance(200);
        // The good square covers 50 to 90 both ways, and 70, 70 is its middle.
        EXPECT_EQ(movie->toImage().pixel(70, 70), 0xffff0000) << name;
    }
}

}  // namespace
}  // namespace kalvo::test
