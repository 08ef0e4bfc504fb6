#pragma once

#include "writer/Arguments.h"
#include "writer/MovieWriter.h"

namespace kalvo::writer {

// The timeline that a source is drawing on, in the movie it belongs to.
struct Canvas {
    MovieWriter& movie;
    TimelineWriter& timeline;

    // Shows a character with its origin at `origin`, by the options that all items share.
    void place(int character, QPointF origin, Arguments& arguments, const QString& name = {}) const;

    // The same for shapes and texts, which are wrapped in a clip when they get a name.
    void placeDrawing(int character, QPointF origin, Arguments& arguments) const;

    // A frame number, or a time such as "2.5s".
    int toFrame(const QString& text) const;
};

// Takes the options scale, scalex, scaley, rotate, alpha and tint.
TimelineWriter::Change takeLook(Arguments& arguments);

}  // namespace kalvo::writer
