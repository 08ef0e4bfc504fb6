/*
 * Draws text whose glyphs are given by number. After the bounds and the matrix come runs, each
 * opened by a byte of change flags, and a zero byte ends the text. Font, colour, pen and scale
 * carry over to runs that do not change them.
 */
#include "movie/text/StaticText.h"

#include "movie/format/BitReader.h"
#include "movie/format/Library.h"

namespace kalvo {

Drawing drawStaticText(const Record& record, Library& library) {
    enum Change { X = 0x1, Y = 0x2, Color = 0x4, FontAndSize = 0x8 };
    constexpr int maxGlyphs = 100'000;

    BitReader reader(record.body);
    reader.skip(2);
    reader.rect();
    const QTransform matrix = reader.matrix();
    const int indexBits = std::min<int>(reader.u8(), 32);
    const int advanceBits = std::min<int>(reader.u8(), 32);

    Drawing drawing;
    Font* font = nullptr;
    QColor color = Qt::black;
    QPointF pen;
    qreal scale = 0;
    int glyphs = 0;
    while (const int changes = reader.u8()) {
        if (changes & FontAndSize)
            font = library.font(reader.u16());
        if (changes & Color)
            color = record.code == RecordCode::Text2 ? reader.rgba() : reader.rgb();
        if (changes & X)
            pen.setX(reader.s16() / twipsPerPixel);
        if (changes & Y)
            pen.setY(reader.s16() / twipsPerPixel);
        // The size shares its flag with the font but lies behind colour and position in the data,
        // so these reads must keep their order.
        if (changes & FontAndSize)
            scale = reader.u16() / twipsPerPixel / glyphSquare;

        // The limit counts the glyphs of all runs together.
        for (int left = reader.u8(); left > 0 && !reader.failed() && ++glyphs < maxGlyphs; --left) {
            const quint32 index = reader.bits(indexBits);
            if (font)
                drawing.addFill(font->path(index), color,
                                QTransform(scale, 0, 0, scale, pen.x(), pen.y()) * matrix);
            // The pen moves even without a font, so that what follows keeps its place.
            pen.rx() += reader.signedBits(advanceBits) / twipsPerPixel;
        }
    }
    return drawing;
}

}  // namespace kalvo
