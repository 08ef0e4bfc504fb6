#include "movie/Movie.h"
#include "movie/TextField.h"
#include "support/TempFiles.h"
#include "support/Test.h"
#include "writer/MovieBuilder.h"

namespace kalvo {
namespace {

QByteArray built(const QString& source) {
    const auto movie = buildMovieFromText(source);
    EXPECT_TRUE(movie) << movie.error().message;
    return movie ? *movie : QByteArray();
}

TEST(MovieSource, ShorthandGivesTheSameMovieAsWritingItOut) {
    const std::pair<QString, QString> cases[] = {
        {"set x 4; circle $x*2+1 -$x (max(x, 3) % 3)", "circle 9 -4 1"},
        {"for i from 1 to 5 step=2 { circle $i 0 1 }", "circle 1 0 1; circle 3 0 1; circle 5 0 1"},
        {"for x w in 1 a \\\n 2 b { text $x 0 $w }", "text 1 0 a; text 2 0 b"},
        {"set n 7; text 0 0 \"q$(pad(n, 2))-${n}$$\"", "text 0 0 q07-7$$"},
        {"if (1 > 2) { circle 0 0 1 } else { circle 0 0 2 }", "circle 0 0 2"},
        {"set r 9; define dot x r=$x { circle $x 0 $r; content }; dot 2 { circle 0 0 $r }",
         "circle 2 0 2; circle 0 0 9"},
        {"symbol dot r { circle 0 0 $r }; dot 5 6 r=2 rotate=9 name=a",
         "clip a 5 6 rotate=9 { circle 0 0 2 }"},
        {"color c #ff000080; defaults rect fill=c/50; rect 0 0 5 5", "rect 0 0 5 5 fill=#ff000040"},
        {"path \"m 1 1 h 4 v 4 z\"", "polygon 1 1 5 1 5 5"},
        {"frames 0.5s 1s { circle 0 0 1 }", "circle 0 0 1 from=7 until=13"},
    };
    for (const auto& [shorthand, plain] : cases)
        EXPECT_EQ(built(shorthand), built(plain)) << shorthand;
}

TEST(MovieSource, TimelinesComeOutAsWritten) {
    auto opened = Movie::fromBytes(built(R"(
        size 100 20
        rect 0 0 10 10 fill=#ff0000 name=box
        move box 1 5 x=80
        move box 5 7 tint=#0000ff
        frames 3 4 middle { polygon 0 10 100 10 100 20 0 20 fill="linear 0 black@0.4 white@0.6" }
        frame 8 last
        remove box
        clip form { field answer 0 0 50 20 "十二" }
    )"));
    ASSERT_TRUE(opened) << opened.error().message;
    Movie& movie = **opened;
    EXPECT_EQ(movie.labels(), (Timeline::Labels{{"middle", 3}, {"last", 8}}));

    const std::tuple<int, QPoint, QColor> pixels[] = {
        {1, {5, 5}, Qt::red},    {1, {5, 15}, Qt::green}, {3, {45, 5}, Qt::red},
        {3, {5, 5}, Qt::green},  {4, {5, 15}, Qt::black}, {4, {95, 15}, Qt::white},
        {5, {5, 15}, Qt::green}, {7, {85, 5}, Qt::blue},  {8, {85, 5}, Qt::green}};
    for (const auto& [frame, point, color] : pixels) {
        movie.gotoAndStop(frame);
        EXPECT_EQ(movie.toImage(1, Qt::green).pixelColor(point).name(), color.name()) << "frame " << frame;
    }
    ASSERT_TRUE(movie.textField("form.answer"));
    EXPECT_EQ(movie.textField("form.answer")->text(), "十二");
}

TEST(MovieSource, TextWrapsAndAligns) {
    // A full stop may not begin a line, so it takes the character before it along.
    auto movie = Movie::fromBytes(built("text 100 0 電圧電流。 size=20 leading=1 width=85 align=right"));
    ASSERT_TRUE(movie);
    EXPECT_EQ((*movie)->bounds().toRect(), QRect(40, 0, 60, 40));
}

TEST(MovieSource, FaultsNameTheirLine) {
    const std::pair<QString, QString> cases[] = {
        {"// note\nrectangle 0 0", "source:2: unknown command \"rectangle\""},
        {"text 0 0 \"a\nb\"\nrect 0 0 5", "source:3: rect lacks its height"},
        {"clip a {\n circle 0 0 1 fil=black\n}", "source:2: circle has no option \"fil\""},
        {"\nclip a {\n", "source:2: { is never closed"},
        {"define d c {\n circle 0 0 1 fill=$c\n}\nd rose",
         "source:2: unknown colour \"rose\", in d at source:4"},
        {"move ball 1 5 x=1", "source:1: nothing on this timeline is named \"ball\""},
        {"circle (1 / 0) 0 1", "source:1: the calculation has no finite result"},
        {"include nowhere.inc", "source:1: cannot find \"nowhere.inc\""},
        {"define d { d }; d", "source:1: nested too deeply"},
    };
    for (const auto& [source, message] : cases) {
        const auto movie = buildMovieFromText(source);
        ASSERT_FALSE(movie) << source;
        EXPECT_TRUE(movie.error().message.startsWith(message)) << movie.error().message;
    }
}

TEST(MovieSource, OneSourceYieldsSeveralMovies) {
    test::TempFiles files;
    const QString source = files.storagePath("set.movie");
    ASSERT_TRUE(files.write(files.storagePath("dot.inc"), "define dot r { circle 0 0 $r }"));
    ASSERT_TRUE(
        files.write(source, "include dot.inc; size 9 9; for i from 1 to $n { movie q$i.swf { dot $i } }"));

    const auto movies = buildMovies(source, {{"n", "2"}});
    ASSERT_TRUE(movies) << movies.error().message;
    EXPECT_EQ(movies->keys(), QStringList({"q1.swf", "q2.swf"}));
    EXPECT_EQ(movies->value("q2.swf"), built("size 9 9; circle 0 0 2"));
}

}  // namespace
}  // namespace kalvo
