#pragma once

#include "movie/format/Record.h"
#include "movie/paint/Drawing.h"

namespace kalvo {

class Library;

// A text whose author fixed every glyph's place.
Drawing drawStaticText(const Record& record, Library& library);

}  // namespace kalvo
