#include <QMap>
#include <QPainter>

#include "simulators/calculation/GraphicsHelper.h"
#include "support/Test.h"

namespace kalvo::test {

TEST(GraphicsHelper, BuildsThePointsOfItsShapes) {
    DrawingSurface surface;
    const GraphicsHelper helper(surface);
    const struct {
        GraphicsHelper::Points points;
        int count;
        QMap<int, QPointF> some;
    } cases[] = {
        {helper.getArcPoints(10, 20, 5, 360), 37, {{0, {15, 20}}, {9, {10, 25}}, {36, {15, 20}}}},
        {helper.getPiePoints(10, 20, 5, 90, 180, 2), 4, {{0, {10, 20}}, {1, {5, 20}}, {3, {10, 15}}}},
        {helper.getStarPoints(0, 0, 10, 4, 5, 54), 10, {{1, {0, 4}}, {6, {0, -10}}}},
        {helper.getRingPoints(0, 0, 10, 4, 90),
         74,
         {{0, {10, 0}}, {36, {0, 10}}, {37, {0, 4}}, {73, {4, 0}}}},
    };
    for (const auto& each : cases) {
        ASSERT_EQ(each.points.size(), each.count);
        for (const auto& [index, point] : each.some.asKeyValueRange())
            EXPECT_LT((each.points[index] - point).manhattanLength(), 1e-9) << each.count << " " << index;
    }
}

TEST(GraphicsHelper, PaintsLinesAndFills) {
    using Helper = GraphicsHelper;
    const GradientStyle gradient{
        GradientStyle::Type::Linear, {0x000000, 0xffffff}, {1, 1}, {0, 255}, {100 / 1638.4, 0, 0, 1, 50, 0}};
    GradientStyle inLinearLight = gradient;
    inLinearLight.interpolation = GradientStyle::Interpolation::LinearRgb;
    QImage tile(20, 20, QImage::Format_RGB32);
    tile.fill(Qt::black);

    // Each drawing begins with a black line 4 wide, and is judged by its grey at some points.
    const struct {
        const char* name;
        std::function<void(Helper&)> draw;
        QList<std::pair<QPoint, int>> greys;
    } cases[] = {
        {"no points, one point",
         [](Helper& h) {
             h.drawLines({}), h.drawLines({{50, 50}});
         },
         {{{50, 50}, 255}}},
        {"open",
         [](Helper& h) {
             h.drawLines({{10, 10}, {90, 10}, {90, 90}});
         },
         {{{90, 50}, 0}, {{50, 50}, 255}, {{3, 3}, 255}}},
        {"closed",
         [](Helper& h) { h.drawPolygon(10, 10, 90, 10, 90, 90); },
         {{{50, 50}, 0}, {{70, 30}, 255}}},
        {"ring",
         [](Helper& h) { h.beginFill(0x808080), h.drawRing(50, 50, 45, 20); },
         {{{50, 50}, 255}, {{50, 18}, 128}, {{50, 30}, 0}}},
        {"ended fill",
         [](Helper& h) { h.beginFill(0), h.endFill(), h.drawCircle(50, 50, 40); },
         {{{50, 50}, 255}, {{10, 50}, 0}}},
        {"curve",
         [](Helper& h) { h.moveTo(10, 10), h.curveTo(50, 90, 90, 10); },
         {{{50, 50}, 0}, {{50, 10}, 255}}},
        {"corners",
         [](Helper& h) { h.drawRoundRectComplex(10, 10, 80, 80, 0, 30, 30, 0); },
         {{{10, 10}, 0}, {{89, 10}, 255}, {{10, 89}, 255}, {{89, 89}, 0}}},
        {"gradient",
         [&](Helper& h) { h.beginGradientFill(gradient), h.drawRect(0, 0, 100, 100); },
         {{{50, 50}, 128}}},
        {"linear light",
         [&](Helper& h) { h.beginGradientFill(inLinearLight), h.drawRect(0, 0, 100, 100); },
         {{{50, 50}, 188}}},
        {"gradient line",
         [&](Helper& h) { h.lineGradientStyle(gradient), h.drawRect(10, 10, 80, 80); },
         {{{50, 10}, 128}}},
        {"one bitmap",
         [&](Helper& h) { h.beginBitmapFill(tile, {}, false), h.drawRect(0, 0, 100, 100); },
         {{{10, 10}, 0}, {{50, 50}, 255}}},
        {"cleared",
         [](Helper& h) { h.drawRect(10, 10, 80, 80), h.clear(), h.drawRect(10, 10, 80, 80); },
         {{{10, 50}, 255}}},
    };
    for (const auto& each : cases) {
        DrawingSurface surface;
        Helper helper(surface);
        helper.lineStyle({4, 0x000000});
        each.draw(helper);
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        surface.paint(painter);
        for (const auto& [point, grey] : each.greys)
            EXPECT_NEAR(qGray(image.pixel(point)), grey, 4)
                << each.name << " " << point.x() << "," << point.y();
    }
}

}  // namespace kalvo::test
