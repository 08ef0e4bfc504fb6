/*
 * Paints small movies and compares single pixels with colours worked out by hand. Most tests fill
 * a table of cases that check turns into one-frame movies: the case gives the records, and
 * expectSpots reads the spots from the picture. The basic shape is a square of 40 pixels, red as
 * shape 1 and blue as shape 2, so a spot tells which one is on top and where it ends. The last two
 * tests step through several frames, to catch pictures that depend on what was shown before.
 */
#include <QBuffer>

#include "HandWritten.h"
#include "movie/MovieCanvas.h"
#include "support/Ffmpeg.h"
#include "support/ManualClock.h"
#include "support/Test.h"

namespace kalvo::test {
namespace {

// The colour is given without alpha; expectSpots compares it as opaque.
struct Spot {
    int x;
    int y;
    QRgb color;
};

struct Case {
    const char* name;
    QByteArray records;
    std::vector<Spot> spots;
};

constexpr QRgb white = 0xffffff, black = 0, red = 0xff0000, green = 0x00ff00, blue = 0x0000ff;

const QByteArray redSquare = filledSquare(1, hex("00 ff0000ff"));
const QByteArray blueSquare = filledSquare(2, hex("00 0000ffff"));

void expectSpots(const Movie& movie, const std::vector<Spot>& spots) {
    const QImage image = movie.toImage(1, Qt::white);
    for (const auto& [x, y, color] : spots) {
        // A channel may be off by 14, which leaves room for rounding, smoothed edges and lossy
        // pictures.
        EXPECT_LE(distance(image.pixel(x, y), 0xff000000 | color), 14)
            << "at " << x << ", " << y << ": " << image.pixelColor(x, y).name();
    }
}

void check(const std::vector<Case>& cases) {
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The movie is a temporary that lives until the end of this statement, so the reference
        // stays valid throughout the call.
        expectSpots(*opened(movieFile(each.records + showFrame)), each.spots);
    }
}

// Shape 1 or 2 at 20, 20 with filters (flag 1) or a blend mode (flag 2).
QByteArray placeWithEffect(int id, const char* flag, const QByteArray& effect) {
    // Depth 5 is above the other shapes in these cases, and the effect's bytes must come last. The
    // square then covers 20 to 60 both ways.
    return record(70, hex("06") + hex(flag) + u16(5) + u16(id) + matrix(20, 20) + effect);
}

TEST(PaintingTest, FillsAndLines) {
    // A gradient is defined on a square reaching 819.2 pixels to either side of its centre.
    // Scaling by 20 / 819.2 and moving to 20, 20 makes it fit the 40 pixel shape exactly.
    const QByteArray across = matrix(20, 20, 20 / 819.2);
    const QByteArray redToBlue = hex("02 00ff0000ff ff0000ffff");
    // Two red halves meet in a slanted edge that both use, with fill 2 on its left and fill 1 on
    // its right. If the halves were smoothed separately, the white behind would show through along
    // it; the spot at 20, 20 lies on the edge and must be red.
    const QByteArray twoFills =
        u16(1) + rect(41, 40) + hex("02 00ff0000 00ff0000 00") +
        outline({edges({{20, 0}, {0, 0}, {0, 40}, {21, 40}}, 1, 0),
                 edges({{20, 0}, {41, 0}, {41, 40}, {21, 40}}, 0, 2), edges({{20, 0}, {21, 40}}, 2, 1)});
    // The end shape has edges only; its colour, blue, stands here beside the red of the start.
    // Half way, the side is (20 + 60) / 2 = 40 and the colour 0x800080.
    const QByteArray morph = hex("01 00 ff0000ff 0000ffff 00") + outline({square(20)});
    const auto lined = [](const char* line) {
        // The line runs from x = 10 to 30 at y = 20. c800 is 200 twentieths, so it is 10 pixels
        // thick and covers y from 15 to 25. Flat ends stop at x = 10, while round ones reach out
        // to 5.
        return record(83, u16(1) + rect(40, 40) + rect(40, 40) + hex("00 00 01") + hex(line) +
                              outline({edges({{10, 20}, {30, 20}}, 0, 0, 1)}));
    };
    // The focal value 8000 is one half, which moves the red point from 20 to 20 + 20 / 2 = 30. Two
    // stops at the same ratio must give a hard step, red up to the middle and blue after it. The
    // hairline has width 0 and lies at 20 * 2.025 = 40.5, the centre of pixel row 40, so the rows
    // beside it must stay white.
    check({
        {"linear",
         filledSquare(1, hex("10") + across + redToBlue) + place(1, 1),
         {{0, 9, red}, {20, 9, 0x800080}, {39, 9, blue}}},
        {"radial",
         filledSquare(1, hex("12") + across + redToBlue) + place(1, 1),
         {{20, 20, red}, {1, 1, blue}}},
        {"focal",
         filledSquare(1, hex("13") + across + redToBlue + hex("8000")) + place(1, 1),
         {{29, 20, red}, {1, 1, blue}}},
        {"two stops in one place",
         filledSquare(1, hex("10") + across + hex("02 80ff0000ff 800000ffff")) + place(1, 1),
         {{18, 9, red}, {21, 9, blue}}},
        {"no seam between left and right fills",
         record(2, twoFills) + place(1, 1),
         {{5, 20, red}, {20, 20, red}, {35, 20, red}, {45, 20, white}}},
        {"flat-ended line",
         lined("c800 4001 0000ffff") + place(1, 1),
         {{20, 16, blue}, {20, 13, white}, {8, 20, white}}},
        {"round-ended line", lined("c800 0000 0000ffff") + place(1, 1), {{7, 20, blue}}},
        {"hairline stays one pixel wide",
         lined("0000 0000 000000ff") + record(26, hex("06 0100 0100") + matrix(0, 0, 2.025)),
         {{40, 39, white}, {40, 40, black}, {40, 41, white}}},
        {"morph half way",
         record(46,
                u16(1) + rect(20, 20) + rect(60, 60) + u32(morph.size()) + morph + outline({square(60, 0)})) +
             record(26, hex("12 0100 0100 0080")),
         {{38, 38, 0x800080}, {42, 38, white}}},
    });
}

TEST(PaintingTest, Bitmaps) {
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer buffer;
    picture.save(&buffer, "jpeg", 100);
    const QByteArray jpeg = buffer.data();
    // The JPEG is cut before its frame header. The front part gets an end mark and the rest a
    // start mark, so both look like pictures of their own, as a movie stores tables shared between
    // its pictures.
    const qsizetype frameStart = jpeg.indexOf("\xff\xc0");
    const QByteArray tables = jpeg.left(frameStart) + hex("ffd9");
    const QByteArray withoutTables = hex("ffd8") + jpeg.mid(frameStart);

    // Each pixel of bitmap 9 is five wide.
    const auto shown = [](const char* kind) {
        // Bitmap fills count in twentieths of a pixel, so a scale of 100 makes one bitmap pixel 5
        // wide.
        return filledSquare(1, hex(kind) + u16(9) + matrix(0, 0, 100)) + place(1, 1);
    };
    // The bitmap is 2 by 1: red from 0 to 5 and blue from 5 to 10, with an unused byte before each
    // colour.
    const QByteArray redAndBlue = record(20, hex("0900 05 0200 0100") + deflated(hex("00ff0000 000000ff")));
    // Tiled, x = 32 falls on bitmap pixel 6, which is red again; clipped, the last column goes on,
    // so it is blue. Rows are padded to four bytes, which the palette case shows with its second
    // row. Its half-clear blue is stored already multiplied by alpha, so over white it gives
    // 0x7f7fff. In the last case the alpha of the right column is 0 and white shows.
    check({
        {"tiled", redAndBlue + shown("40"), {{2, 2, red}, {7, 2, blue}, {32, 30, red}}},
        {"clipped", redAndBlue + shown("41"), {{0, 2, red}, {32, 30, blue}}},
        {"palette with alpha, padded rows",
         record(36, hex("0900 03 0100 0200 01") + deflated(hex("00ff00ff 00008080 00ffffff 01ffffff"))) +
             shown("41"),
         {{2, 0, green}, {2, 9, 0x7f7fff}}},
        {"fifteen bits",
         record(20, hex("0900 04 0100 0100") + deflated(hex("03e0 0000"))) + shown("41"),
         {{2, 2, green}}},
        {"shared tables", record(8, tables) + record(6, u16(9) + withoutTables) + shown("41"), {{2, 2, red}}},
        {"stray markers",
         record(21, u16(9) + hex("ffd9ffd8") + tables + withoutTables) + shown("41"),
         {{2, 2, red}}},
        {"JPEG with alpha",
         record(35, u16(9) + u32(jpeg.size()) + jpeg + deflated(hex("ff00ff00"))) + shown("41"),
         {{1, 2, red}, {9, 2, white}}},
    });
}

TEST(PaintingTest, MasksColoursBlendsAndFilters) {
    const QByteArray both = redSquare + blueSquare;
    QByteArray redBecomesGreen(80, 0);
    // The matrix has four rows of five numbers. Entry 5 feeds red into green and entry 18 keeps
    // alpha; both are set to 1.0 as a little-endian float. The other entries are 0, so pure red
    // comes out as pure green.
    for (const int entry : {5, 18})
        redBecomesGreen.replace(entry * 4, 4, hex("0000803f"));
    // The mask covers 20 to 60 but reaches only to depth 2, so the square at depth 3 is whole. The
    // colour transform halves red, 128 of 256, and adds 200 to blue, hence 0x8000c8. The shadow
    // lies 10 to the right without blur and ends at 70. The blur works sideways only, so the top
    // edge at 20 stays sharp. The bevel's 27 bytes must be passed over exactly, or the colour
    // matrix behind it is misread.
    check({
        {"mask covers its depths only",
         both + record(26, hex("46 0100 0200") + matrix(20, 20) + u16(2)) + place(2, 1) + place(3, 1, 60, 0),
         {{10, 10, white}, {30, 30, red}, {50, 50, white}, {70, 10, red}}},
        {"colour transform",
         both + record(26, hex("0a 0100 0100") + bits({{2, 3},
                                                       {4, 10},
                                                       {10, 128},
                                                       {10, 0},
                                                       {10, 0},
                                                       {10, 256},
                                                       {10, 0},
                                                       {10, 0},
                                                       {10, 200},
                                                       {10, 0}})),
         {{10, 10, 0x8000c8}}},
        {"multiply",
         both + place(1, 1) + placeWithEffect(2, "02", hex("03")),
         {{30, 30, black}, {50, 50, blue}}},
        {"subtract", both + placeWithEffect(2, "02", hex("09")), {{30, 30, 0xffff00}}},
        {"invert",
         both + place(1, 1) + placeWithEffect(2, "02", hex("0a")),
         {{30, 30, 0x00ffff}, {50, 50, black}}},
        {"shadow",
         both + placeWithEffect(1, "01", hex("01 00 000000ff 00000000 00000000 00000000 00000a00 0001 21")),
         {{55, 40, red}, {65, 40, black}, {72, 40, white}}},
        {"knocked-out glow",
         both + placeWithEffect(1, "01", hex("01 02 00ff00ff 00000a00 00000a00 000a 61")),
         {{40, 40, white}, {61, 40, green}, {18, 40, green}, {70, 40, white}}},
        {"blur",
         both + placeWithEffect(1, "01", hex("01 01 00001400 00000000 08")),
         {{40, 20, red}, {60, 40, 0xff8686}, {40, 19, white}}},
        {"colour matrix after a bevel",
         both + placeWithEffect(1, "01", hex("02 03") + QByteArray(27, 0) + hex("06") + redBecomesGreen),
         {{40, 40, green}}},
    });
}

TEST(PaintingTest, TextsAndButtons) {
    // One glyph: a square that is 640 of 1024 units wide.
    const QByteArray font = record(10, hex("0300 0200") + outline({square(32)}));
    // The text starts at 10, 10 with a size of 32 pixels, so a glyph is 32 * 640 / 1024 = 20 wide.
    // The step of 600 twentieths is 30 pixels: the glyphs cover 10 to 30 and 40 to 60, with white
    // at 35.
    const QByteArray twoGlyphs =
        hex("01 0c 8f 0300 00ff00 c800 c800 8002 02") + bits({{1, 0}, {12, 600}, {1, 0}, {12, 600}});
    // State 01 is the button at rest; 0e joins the other three, pointer over, pressed and hit
    // area. The id serves as depth too, which keeps the two parts apart.
    const auto part = [](const char* states, int id, int x) {
        return hex(states) + u16(id) + u16(id) + matrix(x, 0) + hex("00");
    };
    check({
        {"static text",
         font + record(11, u16(1) + rect(80, 40) + matrix(0, 0) + twoGlyphs + hex("00")) + place(1, 1),
         {{11, 11, green}, {28, 28, green}, {35, 20, white}, {45, 20, green}}},
        {"button at rest",
         redSquare + blueSquare +
             record(34, hex("0300 00 0000") + part("01", 1, 0) + part("0e", 2, 50) + hex("00")) + place(1, 3),
         {{10, 10, red}, {60, 10, white}}},
    });
}

TEST(PaintingTest, VideoShowsTheRightPictureAfterJumpsBothWays) {
    // The clock is never advanced, so the movie moves by the jumps alone.
    const ManualClock clock;
    // Most pictures hold only the changes from the one before, with a full one at least every 12
    // frames. A jump back to 16 must therefore decode from an earlier full picture, while 17 can
    // go on from 16.
    const auto movie = opened(writtenByFfmpeg(
        "-f lavfi -i color=red:s=50x40:r=12:d=3,fade=out:0:30:color=blue -c:v flv -q:v 2 -g 12",
        "video.swf"));
    for (const int frame : {36, 16, 17, 1}) {
        movie->gotoAndStop(frame);
        // The fade takes 30 steps from frame 1. Frame 16 gives 15 * 255 / 30 = 127 of blue and 128
        // of red, and from frame 31 on it is all blue.
        const int faded = std::min(frame - 1, 30) * 255 / 30;
        expectSpots(*movie, {{1, 1, qRgb(255 - faded, 0, faded)}});
    }
}

TEST(PaintingTest, RepaintingOnlyTheChangesGivesTheWholePicture) {
    const ManualClock clock;
    const auto move = [](int depth, int x, int y) {
        // Flag 05 moves what already stands at this depth, so no id is given.
        return record(26, hex("05") + u16(depth) + matrix(x, y));
    };
    // Blur and distance carry the shadow well beyond the square, so repainting the square's own
    // area alone would leave traces when it moves.
    const QByteArray shadow = hex("01 00 000000ff 00000600 00000600 00000100 00000a00 0001 22");
    // Each later frame changes one thing: the mask moves, then the top square, then the one with
    // the shadow; then depth 6 gets shape 2 in its old place, and at last depth 5 is cleared.
    const auto movie = opened(
        movieFile(redSquare + blueSquare + record(26, hex("46 0100 0200") + matrix(20, 20) + u16(2)) +
                  place(2, 1) + placeWithEffect(2, "01", shadow) + place(6, 1, 55, 55) + showFrame +
                  move(1, 5, 5) + showFrame + move(6, 30, 58) + showFrame + move(5, 3, 40) + showFrame +
                  record(26, hex("03 0600 0200")) + showFrame + record(28, u16(5)) + showFrame));

    MovieCanvas canvas;
    // The final jump from 6 to 2 brings back the removed square and undoes several changes at
    // once.
    for (const int frame : {1, 2, 3, 4, 5, 6, 2}) {
        movie->gotoAndStop(frame);
        ASSERT_TRUE(canvas.update(*movie, QTransform::fromScale(2, 2), {0, 0, 200, 200}));
        // The canvas image may start outside the view. With its corner at -10, -10, the view
        // begins at 10, 10 in the image, hence the minus sign.
        const QImage patched = canvas.image().copy(QRect(-canvas.imageArea().topLeft(), QSize(200, 200)));
        // Here no tolerance is allowed: the patched picture must equal a fresh one in every pixel.
        EXPECT_TRUE(patched == movie->toImage(2)) << "frame " << frame;
    }
}

}  // namespace
}  // namespace kalvo::test
