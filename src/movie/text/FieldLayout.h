#pragma once

#include "movie/paint/Drawing.h"
#include "movie/text/TextFieldDefinition.h"

namespace kalvo {

// Sets a field's text in lines. Qt's text layout cannot do it, as the glyphs come from the movie.
Drawing layOutField(const TextFieldDefinition& field, const StyledText& text, Library& library);

}  // namespace kalvo
