#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>

namespace kalvo::writer {

// How a shape is filled and outlined. Gradients span the bounds of the shape.
struct Paint {
    enum class Fill { none, solid, linear, radial };

    Fill fill = Fill::none;
    QList<std::pair<double, QColor>> stops;
    double angle = 0;
    QColor stroke;  // invalid: no outline
    double width = 1;
};

// The body of a shape record, without its id.
QByteArray shapeRecord(const QPainterPath& path, const Paint& paint);

// The outline of a glyph for a font record; `path` is in the font's 1024 units.
QByteArray glyphRecord(const QPainterPath& path);

}  // namespace kalvo::writer
