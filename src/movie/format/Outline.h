#pragma once

#include "movie/format/ShapeStyles.h"

#include <QPoint>

namespace kalvo {

struct Edge {
    // In twips. A straight edge has no use for `control`.
    QPoint from;
    QPoint control;
    QPoint to;
    bool curved = false;
    // Counted from 1 in the layer's lists; 0 is none.
    int leftFill = 0;
    int rightFill = 0;
    int line = 0;
};

// Fills of one layer lie side by side; a later layer lies over an earlier one.
struct OutlineLayer {
    ShapeStyles styles;
    std::vector<Edge> edges;
};

// A shape as the file has it: loose edges, each naming the fills on its two sides and its line.
struct Outline {
    std::vector<OutlineLayer> layers;
    bool nonZeroWinding = false;
};

Outline readShape(const Record& record);
// The state of a morph, from 0 (its start) to 1 (its end).
Outline readMorphShape(const Record& record, qreal progress);
// A font's glyph, filled black.
Outline readGlyph(QByteArrayView bytes);

}  // namespace kalvo
