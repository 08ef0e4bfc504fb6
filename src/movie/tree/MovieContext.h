#pragma once

#include <functional>

#include "movie/format/Library.h"
#include "movie/paint/DrawingCache.h"
#include "movie/sound/EventSounds.h"

namespace kalvo {

// What all the clips of one movie share.
struct MovieContext {
    explicit MovieContext(std::unique_ptr<Library> read) : library(std::move(read)) {}

    std::unique_ptr<Library> library;
    DrawingCache drawings{*library};
    qreal volume = 1;
    EventSounds eventSounds{*library, &volume};
    std::function<void()> noteChange = [] {};
    // Of the clips and text fields alive; see ClipDefinition::weight.
    qint64 liveWeight = 0;
};

}  // namespace kalvo
