#pragma once

#include <QPainterPath>

namespace kalvo::writer {

// The outlines of IPAPGothic, read with FreeType so that writing movies needs no GUI application.
namespace typeface {

constexpr int unitsPerEm = 1024;
constexpr double ascent = 0.88;  // of the text size

struct Glyph {
    QPainterPath outline;  // y downwards from the baseline
    double advance;
};

const Glyph& glyph(QChar character, bool bold);

}  // namespace typeface

}  // namespace kalvo::writer
