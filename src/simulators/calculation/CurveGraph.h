#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "simulators/calculation/CalculationUnit.h"
#include "simulators/calculation/DrawingSurface.h"

namespace kalvo {

// The drawing of a formula's curve with the current point, placed in the simulation movie.
class CurveGraph : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the calculation simulator")
public:
    using QObject::QObject;

    // The origin and the size are in the movie's pixels.
    void draw(const Calculation& calculation, const CalculationUnit& unit, QPointF origin, QSizeF size);
    void clear();
    QRectF bounds() const { return m_toMovie.mapRect(m_surface.bounds()); }
    void paint(QPainter& painter) const;

signals:
    void changed();

private:
    DrawingSurface m_surface;
    QTransform m_toMovie;
};

}  // namespace kalvo
