#pragma once

#include <QImage>

#include "movie/format/Placement.h"

// Work on finished pictures, all of them premultiplied.
namespace kalvo {

// With its lengths enlarged by `zoom`.
Filter scaled(Filter filter, qreal zoom);
// How many pixels away the filters can carry a change.
int reachOf(const std::vector<Filter>& filters);
void applyFilter(const Filter& filter, QImage& image);

// The two blend modes that QPainter lacks: subtracting and inverting.
void blendByHand(BlendMode mode, const QImage& source, QImage& target, QPoint at);

}  // namespace kalvo
