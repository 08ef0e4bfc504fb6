#pragma once

#include <QPainterPath>
#include <optional>

#include "simulators/calculation/DrawingStyles.h"

class QPainter;

namespace kalvo {

// A vector drawing made by moving a pen. What is drawn takes the current line style, and between
// a begin...Fill() and endFill() also that fill. It is a value: assigning copies the drawing.
class DrawingSurface {
public:
    // Also forgets the styles.
    void clear() { *this = {}; }

    void lineStyle(const LineStyle& style);
    // Colours the current line style.
    void lineGradientStyle(const GradientStyle& gradient);
    void beginFill(QRgb color, qreal alpha);
    void beginGradientFill(const GradientStyle& gradient);
    void beginBitmapFill(const QImage& bitmap, const QTransform& matrix, bool repeat, bool smooth);
    void endFill();

    void moveTo(qreal x, qreal y) { m_position = {x, y}; }
    void lineTo(qreal x, qreal y);
    void curveTo(qreal controlX, qreal controlY, qreal anchorX, qreal anchorY);

    void drawRect(qreal x, qreal y, qreal width, qreal height);
    void drawCircle(qreal x, qreal y, qreal radius);
    void drawEllipse(qreal x, qreal y, qreal width, qreal height);
    void drawRoundRect(qreal x, qreal y, qreal width, qreal height, qreal cornerWidth, qreal cornerHeight);
    void drawRoundRectComplex(qreal x, qreal y, qreal width, qreal height, qreal topLeft, qreal topRight,
                              qreal bottomLeft, qreal bottomRight);

    // Around all that is drawn, with room for the width of its lines.
    QRectF bounds() const;
    void paint(QPainter& painter) const;

private:
    // One fill or one run of lines.
    struct Layer {
        QBrush fill = Qt::NoBrush;
        QPen pen = Qt::NoPen;
        bool antialiased = true;
        bool smoothBitmap = false;
        // A bitmap that does not repeat fills no more than this.
        std::optional<QPolygonF> limit = {};
        QPainterPath path = {};
    };

    void startFill(Layer fill);
    // The paths that the next figure goes into.
    QList<QPainterPath*> openPaths();
    void continueWith(const QPainterPath& segment);
    void addFigure(const QPainterPath& figure);

    QList<Layer> m_layers;
    std::optional<Layer> m_lineStyle;
    std::optional<qsizetype> m_openFill;
    std::optional<qsizetype> m_openLine;
    QPointF m_position;
};

}  // namespace kalvo
