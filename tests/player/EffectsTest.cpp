#include <QFontMetricsF>

#include "../movie/HandWritten.h"
#include "PlayerTest.h"
#include "player/effects/EmphasisShape.h"
#include "player/effects/SceneEffects.h"
#include "player/scenes/SceneFont.h"

namespace kalvo::test {
namespace {

// A scene of frames 120 to 360, in two cuts of 120, with one effect in each cell of a row.
const QString effectScene = R"(<scene type="animation" begin="10s"><animation>
    <animinfo><pathid pathid="sco" value="cells.swf"><param value="basic"/></pathid></animinfo>
    <action type="1" cut_id="1" start="10%" dur="2s" name="c0" color="green"/>
    <action type="3" cut_id="1" start="10%" dur="15s" name="c1" color="green"/>
    <action type="3" cut_id="1" start="10%" dur="15s" name="c2"/>
    <action type="9" cut_id="2" start="0%" dur="60s" name="c3"/>
    <action type="10" cut_id="1" start="50%" name="c4"/>
    <action type="4" cut_id="2" start="0%" dur="60s" color="red" x="250" y="100" width="50" height="50"/>
    <action type="5" color="blue">
      <pos cut_id="1" start="10%" x="300" y="100" width="50" height="50"/>
      <pos cut_id="2" start="0%" x="350" y="100" width="50" height="50"/><pos cut_id="2" end="50%"/></action>
    <action type="8" cut_id="1" start="10%" dur="2s" x="400" y="110">.</action>
    <action type="4" cut_id="2" start="50%" color="red" x="0" y="300" width="50" height="50"/>
    <action type="1" cut_id="1" name="missing"/>
    </animation><langtext><cut begin="0s"/><cut begin="10s"/></langtext></scene>)";

const QString cells = R"(
    for i from 0 to 3 { rect (50 * i) 100 50 50 fill=black name="c$i" }
    clip c4 200 100 {
        frames 1 5 { rect 0 0 50 50 fill=black }
        frames 6 11 { rect 0 0 50 50 fill=#0000ff }
        frames 12 12 { rect 0 0 50 50 fill=#ff0000 }
    }
    rect 400 100 50 50 fill=black)";

struct Sight {
    int frame;
    int cell;
    QRgb color;
};

constexpr QRgb black = 0, white = 0xFFFFFF;
const std::vector<Sight> sights = {
    {120, 0, black},    {120, 3, white},    {131, 6, white},    {131, 8, black},    {132, 0, black},
    {132, 6, 0xCCCCFF}, {133, 1, 0xCCFF00}, {133, 2, 0xB3B3B3}, {135, 0, 0x008000}, {135, 8, 0x808080},
    {138, 0, 0x00FF00}, {138, 1, 0xCCFF00}, {138, 8, white},    {139, 1, black},    {139, 2, black},
    {156, 0, 0x00FF00}, {162, 0, black},    {162, 8, black},    {180, 4, black},    {187, 4, 0x0000FF},
    {192, 4, 0xFF0000}, {239, 5, white},    {240, 5, 0xFFCCCC}, {240, 6, 0xCCCCFF}, {241, 1, 0xCCFF00},
    {241, 3, black},    {241, 6, white},    {241, 7, 0xCCCCFF}, {253, 1, black},    {300, 7, 0xCCCCFF},
    {301, 7, white},    {347, 5, 0xFFCCCC}, {348, 5, white},    {359, 3, black},    {359, 4, 0xFF0000},
};

class Effects : public PlayerTest {
protected:
    Effects() {
        putLesson(panelScene(0) + effectScene + panelScene(30) + panelScene(35), 480);
        putMovie("cells.swf", cells);
        app.start({1200, 900});
        open("t_1");
        showScene(1);
    }

    void runTo(int wanted) {
        while (frame() < wanted)
            app.clock.advance(20);
    }
    void expect(const Sight& sight) {
        ASSERT_EQ(frame(), sight.frame);
        const QRgb found = app.grab().pixel(100 * sight.cell + 70, 260);
        EXPECT_LE(distance(found, sight.color | 0xFF000000), 3)
            << "cell " << sight.cell << " at " << sight.frame << " is " << QColor(found).name();
    }
};

TEST_F(Effects, EachShowsAtItsFramesAlsoAfterSeekingBack) {
    for (const Sight& sight : sights) {
        runTo(sight.frame);
        expect(sight);
    }
    for (auto sight = sights.rbegin(); sight != sights.rend(); ++sight) {
        player().playback()->seek((sight->frame + 0.5 - 120) / 240 * 100);
        expect(*sight);
    }
}

TEST_F(Effects, APopUpKeepsItsSizeAndNoShapeOutlastsItsScene) {
    runTo(140);
    EXPECT_EQ(app.rect("popup").topLeft(), QPointF(800, 220));
    EXPECT_EQ(app.rect("popup").width(), 550);
    QFont font = sceneFont(21);
    font.setBold(true);
    EXPECT_DOUBLE_EQ(app.rect("popup").height(), QFontMetricsF(font).height() + 40);

    runTo(359);
    EXPECT_EQ(app.grab().pixelColor(50, 650), QColor(0xFFCCCC));
    runTo(361);
    EXPECT_EQ(app.grab().pixelColor(50, 650), QColor(0xDDEEEE));
}

TEST(MovingEmphasis, AWaypointIsTimedAsOneSumFromTheScenesFirstFrame) {
    const auto document = xml::parse(R"(<scene><animation><action type="5">
        <pos cut_id="1" start="0%" x="0" y="0" width="10" height="10"/>
        <pos cut_id="1" start="-10%" x="100" y="0" width="10" height="10"/></action></animation>
        <langtext><cut begin="0s"/><cut begin="2s"/></langtext></scene>)");
    ASSERT_TRUE(document);
    QObject owner;
    const SceneEffects effects(actionTimingsOf((*document)->first_child(), 10, 20), nullptr, &owner);
    ASSERT_EQ(effects.shapes().size(), 1);
    // 2.4 frames before the scene's first frame, 120: the glide begins at 117 and has ended at 118.
    effects.seek(118);
    EXPECT_EQ(effects.shapes()[0]->property("rect").toRectF().x(), 100);
}

}  // namespace
}  // namespace kalvo::test
