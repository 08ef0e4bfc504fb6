/*
 * Puts characters on the current timeline, turning a command's options into the frames an item is
 * shown for and the moves that set its look. placeDrawing() ends in place(), which takes the
 * timeline's from and until as defaults, so an enclosing frames block must have set these before
 * its content is drawn.
 */
#include "writer/Canvas.h"

#include "writer/Expression.h"

namespace kalvo::writer {

using enum TimelineWriter::Property;

void Canvas::place(int character, QPointF origin, Arguments& arguments, const QString& name) const {
    const auto frame = [&](const QString& key, int otherwise) {
        const auto text = arguments.option(key);
        return text ? toFrame(*text) : otherwise;
    };
    TimelineWriter::Change pose = takeLook(arguments);
    pose.insert({{x, origin.x()}, {y, origin.y()}});

    const int from = frame("from", timeline.from);
    TimelineWriter::Item item{character, name, from, frame("until", timeline.until), arguments.flag("mask"),
                              {}};
    item.moves.push_back({0, 0, pose});
    // With alpha 0.5 and fade 10 from frame 1, the first move sets alpha 0 and the second brings
    // it to 0.5 over frames 1 to 11. Without an alpha option the target is 1.
    if (const int frames = int(arguments.number("fade", 0)); frames > 0) {
        item.moves.front().change[alpha] = 0;
        item.moves.push_back({from, from + frames, {{alpha, pose.value(alpha, 1)}}});
    }
    timeline.add(std::move(item));
}

void Canvas::placeDrawing(int character, QPointF origin, Arguments& arguments) const {
    const QString name = arguments.option("name").value_or("");
    if (!name.isEmpty()) {
        TimelineWriter wrapper;
        wrapper.add({character, {}, 1, TimelineWriter::lastFrame, false, {}});
        character = movie.defineClip(wrapper);
    }
    place(character, origin, arguments, name);
}

int Canvas::toFrame(const QString& text) const {
    // Time 0s is frame 1, so at a rate of 24 the text 2.5s gives 2.5 * 24 + 1 = 61.
    const double frame =
        text.endsWith('s') ? toNumber(text.chopped(1)) * movie.header.rate + 1 : toNumber(text);
    if (frame < 1 || frame >= TimelineWriter::lastFrame)
        throw SourceError{"there is no frame " + text};
    // Without the small addition, a product that lands at 29.9999999999 would be cut to 29.
    return int(frame + 1e-6);
}

TimelineWriter::Change takeLook(Arguments& arguments) {
    // Later entries overwrite earlier ones, so scale 2 with scalex 3 gives 3 across and 2 down.
    static const std::pair<QString, TimelineWriter::Property> options[] = {
        {"scale", scaleX},  {"scale", scaleY},    {"scalex", scaleX},
        {"scaley", scaleY}, {"rotate", rotation}, {"alpha", alpha}};
    TimelineWriter::Change change;
    for (const auto& [key, property] : options) {
        if (const auto value = arguments.option(key))
            change[property] = toNumber(*value);
    }
    if (const auto tint = arguments.option("tint"); tint == "none") {
        change[tintAmount] = 0;
    } else if (tint) {
        const QColor color = arguments.toColor(*tint);
        change.insert({{tintRed, color.red()},
                       {tintGreen, color.green()},
                       {tintBlue, color.blue()},
                       {tintAmount, color.alphaF()}});
    }
    return change;
}

}  // namespace kalvo::writer
