#pragma once

#include "movie/format/Outline.h"
#include "movie/paint/Drawing.h"

// Joins the loose edges of an outline into paths.
namespace kalvo {

class Library;

Drawing drawOutline(const Outline& outline, Library& library);
// A picture that fills `box`.
Drawing drawPicture(const QImage& picture, const QRectF& box);
QPainterPath glyphPath(const Outline& outline);

}  // namespace kalvo
