#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "stage/MovieView.h"
#include "support/Headless.h"
#include "support/ManualClock.h"
#include "support/Test.h"
#include "writer/MovieBuilder.h"

namespace kalvo::test {
namespace {

constexpr auto source = R"(
    size 100 100; background black; length 12
    rect -20 10 40 20 fill=#ff0000
    clip option_mc 40 40 { rect 0 0 20 20 fill=#0000ff }
    move option_mc 6 y=70
)";

struct MovieViewTest : testing::Test {
    MovieViewTest() {
        window.resize(400, 400);
        holder.setTransformOrigin(QQuickItem::TopLeft);
        holder.setPosition({50, 0});
        view.setMovie(movie.get());
        window.show();
    }

    QRgb pixel(int x, int y) { return window.grabWindow().pixel(x, y); }

    ManualClock clock;
    std::unique_ptr<Movie> movie = std::move(*Movie::fromBytes(*buildMovieFromText(source)));
    QQuickWindow window;
    QQuickItem holder{window.contentItem()};
    MovieView view{&holder};
};

constexpr QRgb white = 0xffffffff;
constexpr QRgb red = 0xffff0000;
constexpr QRgb blue = 0xff0000ff;

TEST_F(MovieViewTest, IsTransparentUncutAndSharpWhenAnAncestorZooms) {
    EXPECT_EQ(view.size(), QSizeF(80, 50));
    EXPECT_EQ(pixel(35, 20), red);
    EXPECT_EQ(pixel(60, 60), white);

    holder.setScale(8);
    EXPECT_EQ(pixel(209, 80), red);
    EXPECT_EQ(pixel(210, 80), white);
    EXPECT_EQ(pixel(209, 79), white);

    // What lay off screen is there when it is dragged in.
    holder.setPosition({-200, -200});
    EXPECT_EQ(pixel(279, 279), blue);
    EXPECT_EQ(pixel(280, 279), white);
    EXPECT_EQ(view.mapToScreen(movie->child("option_mc")->mapToMovie()), QPointF(120, 120));
}

TEST_F(MovieViewTest, PaintsOnlyWhenSomethingChanged) {
    EXPECT_EQ(pixel(100, 50), blue);
    const QSignalSpy painted(&view, &MovieView::painted);
    clock.advance(340);
    holder.setX(60);
    EXPECT_EQ(pixel(119, 50), blue);
    EXPECT_EQ(painted.count(), 0);

    clock.advance(84);
    EXPECT_TRUE(waitUntil([&] { return painted.count() == 1; }));
    EXPECT_EQ(pixel(110, 50), white);
    EXPECT_EQ(pixel(110, 80), blue);

    movie.reset();
    EXPECT_EQ(pixel(110, 80), white);
}

TEST_F(MovieViewTest, TakesNewBoundsWhenItIsLaidOutAndNotWhenItsZoomIsSet) {
    // A window fits a playing picture by zooming it to its bounds. Resized before the view has
    // measured a new frame, it would set the zoom again while setting it.
    clock.advance(500);
    const QSignalSpy measured(&view, &MovieView::movieBoundsChanged);
    view.setZoom(2);
    EXPECT_EQ(measured.count(), 0);
    EXPECT_EQ(view.size(), QSizeF(160, 100));
    EXPECT_TRUE(waitUntil([&] { return measured.count() == 1; }));
    EXPECT_EQ(view.movieBounds(), QRectF(-20, 10, 80, 80));
    EXPECT_EQ(view.size(), QSizeF(160, 160));
}

TEST_F(MovieViewTest, ShowsTheWholePictureWhenOnlyPartsAreDrawnAgain) {
    // Enlarged, the ground lies on many tiles, and the dot moves from some onto others.
    const auto moving = std::move(*Movie::fromBytes(*buildMovieFromText(R"(
        size 100 100; length 12
        rect 0 0 100 100 fill=#00ff00
        clip dot_mc 10 10 { rect 0 0 10 10 fill=#0000ff }
        move dot_mc 1 12 x=60 y=70
    )")));
    view.setMovie(moving.get());
    holder.setScale(4);
    const QSignalSpy painted(&view, &MovieView::painted);
    for (int frame = 1; frame <= 4; ++frame) {
        ASSERT_TRUE(waitUntil([&] { return painted.count() == frame; })) << "frame " << frame;
        QImage expected(window.size(), QImage::Format_RGB32);
        expected.fill(Qt::white);
        moving->drawInto(expected, QTransform::fromScale(4, 4) * QTransform::fromTranslate(50, 0));
        EXPECT_TRUE(window.grabWindow().convertToFormat(QImage::Format_RGB32) == expected)
            << "frame " << frame;
        clock.advance(84);
    }
}

TEST_F(MovieViewTest, HandsTouchesToTheClipsThatTakeThem) {
    view.setZoom(2);
    QString log;
    Clip* option = movie->child("option_mc");
    QObject::connect(option, &Clip::pressed, [&] { log += "v"; });
    QObject::connect(option, &Clip::released, [&] { log += "^"; });

    static QPointingDevice* screen = QTest::createTouchDevice();
    const auto touch = [&](QPoint from, QPoint to) {
        QTest::touchEvent(&window, screen).press(0, from);
        QTest::touchEvent(&window, screen).release(0, to);
        log += ".";
    };
    touch({150, 110}, {150, 110});
    touch({150, 110}, {300, 300});
    touch({60, 40}, {60, 40});
    option->setVisible(false);
    touch({150, 110}, {150, 110});
    EXPECT_EQ(log, "v^.v...");
}

}  // namespace
}  // namespace kalvo::test
