/*
 * Carries out the commands that set up the movie and steer its timeline. Settings such as size,
 * rate and background go into the header of the movie, while frames, removals and moves go to the
 * canvas's own timeline. Frame numbers pass through canvas.toFrame before the timeline sees them,
 * and arguments are taken in source order.
 */
#include "writer/Commands.h"
#include "writer/Expression.h"

namespace kalvo::writer {

namespace {

void size(const Canvas& canvas, Arguments& arguments) {
    canvas.movie.header.size.setWidth(arguments.nextNumber("width"));
    canvas.movie.header.size.setHeight(arguments.nextNumber("height"));
}

void rate(const Canvas& canvas, Arguments& arguments) {
    canvas.movie.header.rate = arguments.nextNumber("frames per second");
}

void version(const Canvas& canvas, Arguments& arguments) {
    // The fraction is dropped: 8.9 gives 8.
    canvas.movie.header.version = int(arguments.nextNumber("number"));
}

void compress(const Canvas& canvas, Arguments& arguments) {
    canvas.movie.header.compressed = isTrue(arguments.next("yes or no"));
}

void background(const Canvas& canvas, Arguments& arguments) {
    canvas.movie.header.background = arguments.toColor(arguments.next("colour"));
}

void length(const Canvas& canvas, Arguments& arguments) {
    canvas.timeline.setLength(canvas.toFrame(arguments.next("number of frames")));
}

void frame(const Canvas& canvas, Arguments& arguments) {
    TimelineWriter& timeline = canvas.timeline;
    // The timeline keeps this frame in its from field, so it outlives the command. The timeline is
    // also extended to it, whether or not a label follows.
    timeline.from = canvas.toFrame(arguments.next("number"));
    timeline.extendTo(timeline.from);
    if (arguments.hasMore())
        timeline.addLabel(timeline.from, arguments.next("label"));
}

void remove(const Canvas& canvas, Arguments& arguments) {
    // Asks for one name at least, then goes on while there are more.
    do
        canvas.timeline.remove(arguments.next("name"));
    while (arguments.hasMore());
}

void move(const Canvas& canvas, Arguments& arguments) {
    const QString name = arguments.next("name");
    const int from = canvas.toFrame(arguments.next("frame"));
    // Without a last frame the move begins and ends on the same frame; with frames 10 and 20 it
    // spans both.
    const int to = arguments.hasMore() ? canvas.toFrame(arguments.next("last frame")) : from;
    if (to < from)
        throw SourceError{"the move ends before it begins"};

    TimelineWriter::Change change = takeLook(arguments);
    // A coordinate enters the change only if it was given, so a move with x alone holds no entry
    // for y from here instead of a zero.
    if (const auto x = arguments.option("x"))
        change[TimelineWriter::x] = toNumber(*x);
    if (const auto y = arguments.option("y"))
        change[TimelineWriter::y] = toNumber(*y);
    canvas.timeline.addMove(name, {from, to, change, arguments.flag("ease")});
}

}  // namespace

Commands timelineCommands() {
    return {{"size", size},
            {"rate", rate},
            {"version", version},
            {"compress", compress},
            {"background", background},
            {"length", length},
            {"frame", frame},
            {"remove", remove},
            {"move", move}};
}

}  // namespace kalvo::writer
