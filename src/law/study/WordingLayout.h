#pragma once

#include <QFont>
#include <QRectF>

#include "law/study/LawContent.h"

namespace kalvo {

// An article's wording broken into lines, with a blank in place of each keyword.
struct WordingLayout {
    // The text between two blanks of a line, and the left end of its baseline.
    struct Piece {
        QString text;
        QPointF origin;
    };

    QList<Piece> pieces;
    // One over each blank, in article order.
    QList<QRectF> dropTargets;
    // With an empty line below the wording, once all of it is laid out.
    double height = 0;
};

QFont wordingFont();

// Lays out the wording up to the keyword that follows its first `blankCount` blanks. One more blank
// continues the last line and moves no earlier blank.
WordingLayout layOutWording(const Wording& wording, int blankCount, double lineWidth, double blankWidth);

}  // namespace kalvo
