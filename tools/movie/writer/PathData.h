#pragma once

#include <QPainterPath>

namespace kalvo::writer {

// Reads path data in the SVG notation: M, L, H, V, Q, C and Z, relative in lower case.
QPainterPath parsePathData(const QString& data);

}  // namespace kalvo::writer
