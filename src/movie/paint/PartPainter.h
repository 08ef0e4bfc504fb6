#pragma once

#include "movie/paint/Drawing.h"
#include "movie/paint/SceneItem.h"

class QPainter;

namespace kalvo {

// Paints one part of the item's drawing. `toDevice` leads from the drawing to the painter's pixels.
void paintPart(QPainter& painter, const DrawingPart& part, const SceneItem& item, const QTransform& toDevice);
// The same for a mask, which has no colours and no lines.
void paintPartOfMask(QPainter& painter, const DrawingPart& part, const QTransform& toDevice);

}  // namespace kalvo
