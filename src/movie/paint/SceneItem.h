#pragma once

#include <memory>

#include "movie/format/Placement.h"

namespace kalvo {

class Clip;
class Drawing;

// One moment of a movie, or of a part of it, with every position and colour worked out: either a
// single drawing or a group of items.
struct SceneItem {
    // Everything that the item can touch, in the scene's coordinates.
    QRectF area;
    // Of a drawing, its colours. Of a group with filters, what is done to the filtered picture.
    ColorTransform color;

    std::shared_ptr<const Drawing> drawing;
    QTransform matrix;
    // The drawing's stated size, before the matrix.
    QRectF box;
    // A hash of its place in the tree, its drawing, its matrix and its colours.
    size_t look = 0;

    // From back to front.
    std::vector<SceneItem> children;
    // If there is any, the children show only where it has fills.
    std::vector<SceneItem> mask;
    // With lengths in the scene's coordinates.
    std::vector<Filter> filters;
    BlendMode blend = BlendMode::Normal;
    Clip* clip = nullptr;

    // How far the movie as a whole is enlarged.
    qreal zoom = 1;
};

}  // namespace kalvo
