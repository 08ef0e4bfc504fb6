/*
 * Carries out the two commands that put text on a canvas. Both read their positional arguments in
 * source order and share takeStyle for the common options. text lays the words out itself and
 * stores the finished letters as a drawing, while field hands the movie the raw words with a size
 * and style, and is placed under its name.
 */
#include "writer/Commands.h"

namespace kalvo::writer {

namespace {

TextStyle takeStyle(Arguments& arguments) {
    TextStyle style;
    style.size = arguments.number("size", style.size);
    style.color = arguments.toColor(arguments.option("color").value_or("black"));
    style.leading = arguments.number("leading", style.leading);
    // The three choices become 0, 0.5 and 1, the share of the width that lies left of the origin.
    style.anchor.setX(arguments.choice("align", {"left", "center", "right"}) / 2.0);
    return style;
}

void text(const Canvas& canvas, Arguments& arguments) {
    constexpr double smallestSize = 6;
    const QPointF origin = arguments.nextPoint();
    const QString words = arguments.next("text");
    TextStyle style = takeStyle(arguments);
    style.bold = arguments.flag("bold");
    style.width = arguments.number("width", 0);
    style.anchor.setY(arguments.choice("valign", {"top", "middle", "bottom"}) / 2.0);
    const double height = arguments.number("height", 0);

    const auto colorNamed = [&](const QString& name) { return arguments.toColor(name); };
    TextLayout layout = layOutText(words, style, colorNamed);
    // Shrinks the text in half steps until it fits or its size is 6 or less, and then keeps it
    // even if it is still too high. It is laid out anew at each size because the line breaks may
    // change.
    while (height > 0 && layout.bounds.height() > height && style.size > smallestSize) {
        style.size -= 0.5;
        layout = layOutText(words, style, colorNamed);
    }
    // Text runs hold their positions in 16 bits of twips.
    if (!QRectF(-1600, -1600, 3200, 3200).contains(layout.bounds.adjusted(-1, -1, 1, 1)))
        throw SourceError{"the text is wider or higher than 1600"};
    canvas.placeDrawing(canvas.movie.defineText(layout, style.bold), origin, arguments);
}

void field(const Canvas& canvas, Arguments& arguments) {
    const QString name = arguments.next("name");
    const QPointF origin = arguments.nextPoint();
    FieldLook look;
    look.size.setWidth(arguments.nextNumber("width"));
    look.size.setHeight(arguments.nextNumber("height"));
    look.style = takeStyle(arguments);
    // A width of 0 turns wrapping off.
    look.style.width = arguments.flag("wrap") ? look.size.width() : 0;
    look.html = arguments.flag("html");
    const QString words = arguments.hasMore() ? arguments.next("text") : QString();
    canvas.place(canvas.movie.defineField(words, look), origin, arguments, name);
}

}  // namespace

Commands textCommands() {
    return {{"text", text}, {"field", field}};
}

}  // namespace kalvo::writer
