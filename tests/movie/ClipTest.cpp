/*
 * Tests how a playing movie treats its clips, labels and text fields, through the calls that the
 * app makes on them. Movies come from a short text notation, or from hand-made bytes where a test
 * needs records of a particular form. Time moves only through the manual clock, so a test decides
 * exactly how many frames pass. Results are read from the clips themselves or from the painted
 * picture, either as one pixel on white or as the box around all ink.
 */
#include "HandWritten.h"
#include "movie/TextField.h"
#include "support/ManualClock.h"
#include "support/Test.h"
#include "writer/MovieBuilder.h"

namespace kalvo::test {
namespace {

struct ClipTest : testing::Test {
    void load(const char* source) { movie = opened(buildMovieFromText(source)); }
    // The alpha bits are masked off so that the result compares with a plain 0xRRGGBB value.
    QRgb pixel(int x, int y) const { return movie->toImage(1, Qt::white).pixel(x, y) & RGB_MASK; }
    // The box around everything painted.
    QRect ink() const {
        // The picture is taken without a background, so untouched pixels have alpha 0. With
        // nothing painted the box stays a null QRect.
        const QImage image = movie->toImage();
        QRect box;
        for (int i = 0; i < image.width() * image.height(); ++i) {
            if (const QPoint at(i % image.width(), i / image.width()); qAlpha(image.pixel(at)) > 0)
                box |= QRect(at, at);
        }
        return box;
    }

    // Members are destroyed in reverse order, so the movie goes before the clock it runs by.
    ManualClock clock;
    std::unique_ptr<Movie> movie;
};

constexpr auto scene = R"(
    size 100 100
    clip ball 0 0 { length 30; rect 0 0 10 10 fill=#ff0000 }
    move ball 1 10 x=90 alpha=0.5
    frames 4 6 hint { clip note 0 50 { length 9; rect 0 0 20 20 fill=#0000ff; field words 20 0 40 20 "a" } }
)";

TEST_F(ClipTest, AJumpBackRebuildsThePictureAndKeepsTheClipsThatStay) {
    load(scene);
    std::vector<QImage> played;
    for (int frame = 1; frame <= 10; ++frame) {
        // A frame lasts 1000 / 12 = 83.3 ms, so 84 ms passes one. After nine steps 756 ms have
        // gone by, which is still within frame 10.
        clock.advance(frame == 1 ? 0 : 84);
        played.push_back(movie->toImage());
    }
    // The jumps go backwards, to the start and forwards again, ending on frame 3, where the note
    // is not on stage. The ball is there throughout, so the movie's jumps do not rewind its own
    // frames and it stays at 10.
    for (const int frame : {7, 5, 1, 9, 3}) {
        movie->gotoAndStop(frame);
        EXPECT_TRUE(movie->toImage() == played[frame - 1]) << frame;
    }
    EXPECT_EQ(movie->child("ball")->currentFrame(), 10);
    EXPECT_EQ(movie->child("note"), nullptr);
}

TEST_F(ClipTest, WhatTheAppSetSurvivesLaterFramesAndAnAbsence) {
    load(scene);
    // The movie itself fades the ball to 0.5 by frame 10. What is set here must win over that,
    // which is why the pixel read later is pure green.
    movie->child("ball")->setAlpha(1);
    movie->child("ball")->setTint(Qt::green, 1);
    movie->gotoAndStop("hint");
    Clip* note = movie->child("note");
    note->setTint(Qt::black, 0.6);
    movie->textField("note.words")->setText("kept");

    movie->gotoAndStop(10);
    clock.advance(250);
    EXPECT_EQ(pixel(95, 5), 0x00ff00u);
    // While the note is off the stage its time stands still: 250 ms have passed and it is still at
    // frame 1. Once it is back, the same 250 ms take it three frames on, to 4.
    EXPECT_EQ(note->currentFrame(), 1);

    movie->gotoAndStop(5);
    clock.advance(250);
    EXPECT_EQ(movie->child("note"), note);
    EXPECT_EQ(note->currentFrame(), 4);
    // A black tint of 0.6 leaves 0.4 of the blue: 255 * 0.4 = 102, or 0x66.
    EXPECT_EQ(pixel(5, 55), 0x000066u);
    EXPECT_EQ(note->textField("words")->text(), "kept");
}

TEST_F(ClipTest, BoundsAndPointsAreInTheMoviesPixels) {
    load(R"(
        size 100 100
        clip outer 100 -20 scale=2 { clip inner 5 5 { rect 0 0 10 20 fill=black } }
        clip window { rect 0 0 10 10 fill=black mask=yes; rect 0 0 500 500 fill=black }
    )");
    // The outer clip doubles everything inside it: x is 100 + 2 * 5 = 110, y is -20 + 2 * 5 = -10,
    // and 10 by 20 becomes 20 by 40.
    EXPECT_EQ(movie->child("outer.inner")->bounds(), QRectF(110, -10, 20, 40));
    EXPECT_EQ(movie->child("outer.inner")->mapToMovie({1, 1}), QPointF(112, -8));
    // The window counts only as far as its mask shows it, 10 by 10, not the 500 of the shape
    // beneath.
    EXPECT_EQ(movie->bounds(), QRectF(0, -10, 130, 40));
    movie->child("outer")->setVisible(false);
    // A hidden clip drops out of the movie's bounds but keeps its own size, 10 * 2 = 20.
    EXPECT_EQ(movie->bounds(), QRectF(0, 0, 10, 10));
    EXPECT_EQ(movie->child("outer")->width(), 20);
    EXPECT_EQ(movie->child("missing.inner"), nullptr);
}

TEST_F(ClipTest, APressReachesAClipThroughItsInvisibleButton) {
    // The button's one part has state 08, the hit area, so the square takes presses but is not
    // painted.
    const QByteArray button = record(7, hex("0200 08 0100 0100") + matrix(0, 0) + hex("00"));
    movie =
        opened(movieFile(filledSquare(1, hex("00 ff0000ff")) + button + clip(3, 1, place(1, 2) + showFrame) +
                         record(26, hex("26 0100 0300") + matrix(50, 0) + "option" + '\0') + showFrame));
    // The clip counts as pressable only once something is connected to its released signal. The
    // square then reaches from x = 50 to 90, so 60 hits it and 40 does not.
    EXPECT_EQ(movie->pressableClipAt({60, 10}), nullptr);
    QObject::connect(movie->child("option"), &Clip::released, [] {});
    EXPECT_EQ(movie->pressableClipAt({60, 10}), movie->child("option"));
    EXPECT_EQ(movie->pressableClipAt({40, 10}), nullptr);
    EXPECT_EQ(ink(), QRect());
}

TEST_F(ClipTest, LabelsComeFromSceneDataAndFromOldJapaneseFiles) {
    // Scene data counts frames from 0, so its 1 becomes frame 2. The second label is a record of
    // its own in Shift-JIS, and belongs to the frame it stands in, the third.
    movie = opened(movieFile(record(86, hex("01 00 5300 01 01") + "kaisetsu" + '\0') + showFrame + showFrame +
                             record(43, hex("96e291e8 00")) + showFrame));
    EXPECT_EQ(movie->labels(), (Timeline::Labels{{"kaisetsu", 2}, {"問題", 3}}));
}

TEST_F(ClipTest, AFieldWrapsAlignsAndDrawsCharactersTheMovieLacks) {
    // The width of 104 leaves room for five characters of 20 and a margin of 2 on either side.
    // Three end near 60, and of six the last wraps to a second line.
    load(R"(size 200 100; field out 0 0 104 100 "1" size=20 leading=1 wrap=yes)");
    TextField* field = movie->textField("out");
    field->setText("電電電");
    EXPECT_NEAR(ink().right(), 60, 3);
    EXPECT_LT(ink().bottom(), 26);

    field->setText("電電電電電電");
    EXPECT_NEAR(ink().right(), 100, 3);
    EXPECT_GT(ink().bottom(), 36);

    field->setFormat({.size = 40, .color = QColor(Qt::red), .align = Qt::AlignRight});
    field->setText("■");
    // Aligned right, the 40 pixel square spans about 62 to 102, so 82, 22 is its middle.
    EXPECT_EQ(pixel(82, 22), 0xff0000u);
    EXPECT_GT(ink().left(), 60);
}

TEST_F(ClipTest, AFieldTakesSimpleHtml) {
    // The sample mixes tag case, a named and a numbered entity, a line break, an image to drop and
    // a bare "<" that must stay text.
    load(
        R"(size 200 100; field out 0 0 200 100 "<p>1 &lt; 2</p><P>&#x3A9;<br/><img src='x'>3 < 4</P>" html=yes)");
    TextField* field = movie->textField("out");
    EXPECT_EQ(field->text(), "1 < 2\nΩ\n3 < 4");

    field->setHtml(R"(<p align="center"><font size="40" color="#0000ff">■</font></p>)");
    EXPECT_EQ(pixel(100, 22), 0x0000ffu);
}

}  // namespace
}  // namespace kalvo::test
