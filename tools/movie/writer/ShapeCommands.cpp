/*
 * Carries out the drawing commands. A command function reads its geometry from the arguments in
 * source order and builds a path, then draw reads the paint options, has the movie store the shape
 * and places it on the canvas. The shapes with a centre or corner are built around (0, 0) and
 * placed at their origin, so equal ones in different spots share one stored character. Lines,
 * polygons and path data keep their coordinates in the shape and are placed at (0, 0).
 */
#include "writer/Commands.h"
#include "writer/Expression.h"
#include "writer/PathData.h"
#include "writer/ShapeRecord.h"

namespace kalvo::writer {

namespace {

// "COLOUR", "linear ANGLE STOP…" or "radial STOP…", where a stop is "COLOUR" or "COLOUR@0.3".
void readFill(const QString& text, const Arguments& arguments, Paint& paint) {
    QStringList words = text.split(' ', Qt::SkipEmptyParts);
    paint.fill = Paint::Fill::solid;
    // A gradient needs two stops or more; with fewer, the whole text is taken as one colour below.
    if (words.size() > 3 && words.first() == "linear") {
        paint.fill = Paint::Fill::linear;
        paint.angle = toNumber(words[1]);
        words.remove(0, 2);
    } else if (words.size() > 2 && words.first() == "radial") {
        paint.fill = Paint::Fill::radial;
        words.removeFirst();
    } else {
        words = {text};
    }
    if (words.size() > 8)
        throw SourceError{"a gradient has at most 8 colours"};

    for (const QString& word : words) {
        // The stops read so far serve as the index, so three colours fall at 0, 0.5 and 1. The max
        // avoids a division by zero for a single colour. A stop with its own position does not
        // shift the others.
        const double evenly = double(paint.stops.size()) / std::max(1.0, words.size() - 1.0);
        paint.stops.append({word.contains('@') ? toNumber(word.section('@', 1)) : evenly,
                            arguments.toColor(word.section('@', 0, 0))});
    }
}

void draw(const Canvas& canvas, Arguments& arguments, const QPainterPath& path, QPointF origin = {}) {
    Paint paint;
    const auto fill = arguments.option("fill");
    if (fill && fill != "none")
        readFill(*fill, arguments, paint);
    // With neither option the outline is black. Giving a fill, even "none", turns that default
    // off.
    if (const QString stroke = arguments.option("stroke").value_or(fill ? "none" : "black"); stroke != "none")
        paint.stroke = arguments.toColor(stroke);
    paint.width = arguments.number("width", 1);
    canvas.placeDrawing(canvas.movie.defineShape(shapeRecord(path, paint)), origin, arguments);
}

QPainterPath throughPoints(Arguments& arguments) {
    QPainterPath path(arguments.nextPoint());
    // The loop body runs before the test, so a second point is asked for even when the arguments
    // have run out.
    do
        path.lineTo(arguments.nextPoint());
    while (arguments.hasMore());
    return path;
}

void rect(const Canvas& canvas, Arguments& arguments) {
    const QPointF origin = arguments.nextPoint();
    const double width = arguments.nextNumber("width");
    const double height = arguments.nextNumber("height");
    // The corners may take up at most half of the shorter side: a radius of 8 on a 40 by 10 box
    // becomes 5.
    const double radius = std::min({arguments.number("radius", 0), width / 2, height / 2});
    QPainterPath path;
    path.addRoundedRect(0, 0, width, height, radius, radius);
    draw(canvas, arguments, path, origin);
}

void circle(const Canvas& canvas, Arguments& arguments) {
    const QPointF origin = arguments.nextPoint();
    const double radius = arguments.nextNumber("radius");
    QPainterPath path;
    path.addEllipse(QPointF(), radius, arguments.hasMore() ? arguments.nextNumber("second radius") : radius);
    draw(canvas, arguments, path, origin);
}

void arc(const Canvas& canvas, Arguments& arguments) {
    const QPointF origin = arguments.nextPoint();
    const double radius = arguments.nextNumber("radius");
    const double from = arguments.nextNumber("first angle");
    const double to = arguments.nextNumber("second angle");
    const QRectF box(-radius, -radius, 2 * radius, 2 * radius);
    QPainterPath path;
    // Qt counts angles counterclockwise, so the signs are turned to make them run clockwise on
    // screen: 0 to 90 goes from the right to the bottom. Without the move, arcTo would first draw
    // a line from the centre.
    path.arcMoveTo(box, -from);
    path.arcTo(box, -from, from - to);
    draw(canvas, arguments, path, origin);
}

void line(const Canvas& canvas, Arguments& arguments) {
    draw(canvas, arguments, throughPoints(arguments));
}

void polygon(const Canvas& canvas, Arguments& arguments) {
    QPainterPath path = throughPoints(arguments);
    path.closeSubpath();
    draw(canvas, arguments, path);
}

void path(const Canvas& canvas, Arguments& arguments) {
    draw(canvas, arguments, parsePathData(arguments.next("path data")));
}

}  // namespace

Commands shapeCommands() {
    return {{"rect", rect}, {"circle", circle},   {"ellipse", circle}, {"arc", arc},
            {"line", line}, {"polygon", polygon}, {"path", path}};
}

}  // namespace kalvo::writer
