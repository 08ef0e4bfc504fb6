#pragma once

#include <QRectF>
#include <QString>

class QPainter;

namespace kalvo {

// One item of a text panel: a label with or without a box, or an arrow.
struct PanelItemClass {
    enum class Kind { Title, Keyword, Explanation, Word, BlackArrow, GreenArrow };

    Kind kind;
    QString text;
    bool isCentred = false;
    // The one message of its panel: a title with round ends and wide margins.
    bool isPill = false;
    // Its place in the panel and the size that the layout counts with.
    QRect rect;

    static PanelItemClass arrow(Kind kind);
    // The label's width on one line.
    double naturalWidth() const;
    // Wraps the label at that width and sizes the item around it.
    void wrapAt(int labelWidth);
    void paint(QPainter& painter) const;
};

// A rounded rectangle whose fill turns from one colour to the other over the top 50 units of the
// painter's coordinates.
struct RoundRectLook {
    double cornerSize;
    uint topColor;
    uint bottomColor;
    uint lineColor;
    double lineWidth;
};
void drawMyRoundRect(QPainter& painter, const QRectF& rect, const RoundRectLook& look);

}  // namespace kalvo
