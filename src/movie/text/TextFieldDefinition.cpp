#include "movie/text/TextFieldDefinition.h"

#include "movie/format/BitReader.h"
#include "movie/format/Library.h"

namespace kalvo {

TextFieldDefinition TextFieldDefinition::read(const Record& record, Library& library) {
    enum Flag {
        HasFont = 0x1,
        HasMaxLength = 0x2,
        HasColor = 0x4,
        Wraps = 0x40,
        HasText = 0x80,
        UsesMovieFonts = 0x100,
        IsHtml = 0x200,
        HasBorder = 0x800,
        HasLayout = 0x2000,
        Grows = 0x4000,
        HasFontClass = 0x8000,
    };
    static constexpr Qt::AlignmentFlag sides[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter,
                                                  Qt::AlignLeft};
    constexpr qsizetype maxTextLength = 100'000;

    BitReader reader(record.body);
    reader.skip(2);
    TextFieldDefinition field;
    field.box = reader.rect();
    const int flags = reader.u16();
    field.isHtml = flags & IsHtml;
    field.wraps = flags & Wraps;
    field.hasBorder = flags & HasBorder;
    field.growsWithText = flags & Grows;
    field.usesMovieFonts = flags & UsesMovieFonts;

    if (const Font* font = flags & HasFont ? library.font(reader.u16()) : nullptr) {
        field.style.fontName = font->name();
        field.style.bold = font->isBold();
        field.style.italic = font->isItalic();
    }
    if (flags & HasFontClass)
        reader.string();
    if (flags & (HasFont | HasFontClass))
        field.style.size = reader.u16() / twipsPerPixel;
    if (flags & HasColor)
        field.style.color = reader.rgba();
    reader.skip(flags & HasMaxLength ? 2 : 0);
    if (flags & HasLayout) {
        field.style.align = sides[reader.u8() & 3];
        field.leftMargin = reader.u16() / twipsPerPixel;
        field.rightMargin = reader.u16() / twipsPerPixel;
        field.indent = reader.s16() / twipsPerPixel;
        field.leading = reader.s16() / twipsPerPixel;
    }
    // The script variable that the field would show.
    reader.string();
    if (flags & HasText)
        field.text = reader.string().left(maxTextLength);
    return field;
}

}  // namespace kalvo
