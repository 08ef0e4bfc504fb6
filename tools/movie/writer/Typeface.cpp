#include "writer/Typeface.h"

#include "writer/Statement.h"

#include <QTransform>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <map>

namespace kalvo::writer::typeface {

namespace {

FT_Face face() {
    struct Opened {
        FT_Library library = nullptr;
        FT_Face face = nullptr;
        Opened() {
            if (FT_Init_FreeType(&library) == 0)
                FT_New_Face(library, KALVO_FONT_FILE, 0, &face);
        }
        ~Opened() { FT_Done_FreeType(library); }
    };
    static const Opened opened;
    if (!opened.face)
        throw SourceError{"cannot open the font " KALVO_FONT_FILE};
    return opened.face;
}

QPainterPath toPath(FT_Outline& outline) {
    using Point = const FT_Vector*;
    static constexpr auto at = [](Point point) { return QPointF(point->x, -point->y); };
    static constexpr auto path = [](void* target) { return static_cast<QPainterPath*>(target); };
    FT_Outline_Funcs steps = {};
    steps.move_to = [](Point to, void* target) { return path(target)->moveTo(at(to)), 0; };
    steps.line_to = [](Point to, void* target) { return path(target)->lineTo(at(to)), 0; };
    steps.conic_to = [](Point via, Point to, void* target) {
        return path(target)->quadTo(at(via), at(to)), 0;
    };
    steps.cubic_to = [](Point a, Point b, Point to, void* target) {
        return path(target)->cubicTo(at(a), at(b), at(to)), 0;
    };
    QPainterPath result;
    FT_Outline_Decompose(&outline, &steps, &result);
    return result;
}

Glyph load(QChar character, bool bold) {
    const FT_UInt index = FT_Get_Char_Index(face(), character.unicode());
    if (index == 0 || FT_Load_Glyph(face(), index, FT_LOAD_NO_SCALE) != 0)
        throw SourceError{QString("the font has no \"%1\"").arg(character)};

    // The family has no bold cut, so its strokes are thickened.
    const int thickening = bold ? face()->units_per_EM / 36 : 0;
    FT_Outline& outline = face()->glyph->outline;
    FT_Outline_Embolden(&outline, thickening);
    const double scale = double(unitsPerEm) / face()->units_per_EM;
    return {QTransform::fromScale(scale, scale).map(toPath(outline)),
            double(face()->glyph->advance.x + thickening) * scale};
}

}  // namespace

const Glyph& glyph(QChar character, bool bold) {
    static std::map<std::pair<QChar, bool>, Glyph> loaded;
    auto found = loaded.find({character, bold});
    if (found == loaded.end())
        found = loaded.emplace(std::pair(character, bold), load(character, bold)).first;
    return found->second;
}

}  // namespace kalvo::writer::typeface
