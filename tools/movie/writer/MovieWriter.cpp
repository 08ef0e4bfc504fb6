/*
 * Collects the shapes, texts and clips of one movie as records and assembles the SWF file from
 * them. The define methods write a body and pass it to define(), which numbers it and stores it
 * once. Text also gathers the letters it uses per font, so the fonts can be written only in
 * file(), after all drawing is done, although they stand before the definitions in the result.
 */
#include "writer/MovieWriter.h"

#include "writer/ShapeRecord.h"
#include "writer/Statement.h"
#include "writer/Typeface.h"

namespace kalvo::writer {

int MovieWriter::defineClip(const TimelineWriter& content) {
    return define(Record::clip, RecordWriter().u16(content.length()).append(content.records()).bytes());
}

int MovieWriter::defineText(const TextLayout& layout, bool bold) {
    constexpr int fieldBits = 16;
    constexpr size_t longestRun = 127;
    const Font font = bold ? boldFont : regularFont;
    const std::vector<Letter>& letters = layout.letters;
    // Naming the font here also creates its entry, and file() writes a font for each entry.
    QString& glyphs = m_glyphs[font];

    RecordWriter out;
    out.rect(layout.bounds).matrix({}).u8(fieldBits).u8(fieldBits);
    for (size_t begin = 0, end = 0; begin < letters.size(); begin = end) {
        const Letter& first = letters[begin];
        // A run shares colour, size and baseline and has at most 127 letters, so 300 equal letters
        // on a line become runs of 127, 127 and 46.
        while (end < letters.size() && end - begin < longestRun && letters[end].color == first.color &&
               letters[end].size == first.size && letters[end].position.y() == first.position.y())
            ++end;
        out.u8(0x8f).u16(font).rgba(first.color);  // a run that sets font, colour and position
        out.u16(toTwips(first.position.x())).u16(toTwips(first.position.y())).u16(toTwips(first.size));
        out.u8(int(end - begin));
        for (size_t i = begin; i < end; ++i) {
            const Letter& letter = letters[i];
            // Letters are only ever appended, because texts already written refer to them by
            // index. The word hello in a new font gives 0, 1, 2, 2, 3.
            if (!glyphs.contains(letter.character))
                glyphs += letter.character;
            const double x = letter.position.x();
            out.bits(fieldBits, int(glyphs.indexOf(letter.character)));
            // Subtracting converted positions, instead of converting the advance, keeps rounding
            // errors from adding up along a line.
            out.bits(fieldBits, toTwips(x + letter.advance) - toTwips(x));
        }
    }
    return define(Record::text, out.u8(0).bytes());
}

int MovieWriter::defineField(const QString& text, const FieldLook& look) {
    enum { hasFont = 0x01, hasColor = 0x04, readOnly = 0x08, multiline = 0x20, wraps = 0x40, hasText = 0x80 };
    enum { html = 0x02, notSelectable = 0x10, hasLayout = 0x20 };
    const TextStyle& style = look.style;
    // The codes are 0 for left, 1 for right and 2 for centre, which also covers anchors in
    // between.
    const int alignment = style.anchor.x() == 0 ? 0 : style.anchor.x() == 1 ? 1 : 2;
    // The field font is registered without glyphs, just so that file() writes a record for it.
    m_glyphs.insert(fieldFont, {});

    RecordWriter out;
    out.rect({{}, look.size});
    out.u8(hasFont | hasColor | readOnly | hasText | (style.width > 0 ? multiline | wraps : 0));
    out.u8(notSelectable | hasLayout | (look.html ? html : 0));
    out.u16(fieldFont).u16(toTwips(style.size)).rgba(style.color);
    // The last value is the extra space between lines: size 20 with leading 1.5 gives 10.
    out.u8(alignment).u16(0).u16(0).u16(0).u16(toTwips(style.size * (style.leading - 1)));
    return define(Record::field, out.string({}).string(text).bytes());
}

int MovieWriter::define(Record kind, const QByteArray& body) {
    // Equal bodies of the same kind share one id. A new key starts at 0, which no real id uses,
    // and already counts in size(), so the first id is fieldFont + 1, clear of the fonts.
    int& id = m_ids[char(kind) + body];
    if (id == 0) {
        id = fieldFont + int(m_ids.size());
        // Ids are written as 16 bits, so a larger one would wrap round to another character.
        if (id > 65535)
            throw SourceError{"too many different shapes, texts and clips in one movie"};
        m_definitions.record(kind, RecordWriter().u16(id).append(body).bytes());
    }
    return id;
}

QByteArray MovieWriter::fontRecord(Font font) const {
    enum { bold = 0x01, wideCodes = 0x04, wideOffsets = 0x08 };
    const QByteArray name = "IPAPGothic";
    const QString glyphs = m_glyphs[font];

    RecordWriter out;
    out.u16(font).u8(wideCodes | wideOffsets | (font == boldFont ? bold : 0)).u8(0);
    out.u8(int(name.size())).append(name).u16(int(glyphs.size()));
    // Offsets count from the start of their own table, which has one more entry than there are
    // glyphs. For 2 glyphs it takes 12 bytes, so the first outline is at 12; if that is 10 bytes
    // long, the second is at 22.
    const qsizetype offsetsSize = (glyphs.size() + 1) * 4;
    QByteArray outlines;
    for (const QChar character : glyphs) {
        out.u32(offsetsSize + outlines.size());
        outlines += glyphRecord(typeface::glyph(character, font == boldFont).outline);
    }
    // The extra entry points past the outlines to the character codes, which must follow in the
    // same order as the glyphs.
    out.u32(offsetsSize + outlines.size()).append(outlines);
    for (const QChar character : glyphs)
        out.u16(character.unicode());
    return out.bytes();
}

QByteArray MovieWriter::file() const {
    RecordWriter body;
    // The rate is fixed point with 8 bits of fraction: 12.5 becomes 3200.
    body.rect({{}, header.size}).u16(qRound(header.rate * 256)).u16(timeline.length());
    if (header.version >= 8)
        body.record(Record::attributes, QByteArray(4, '\0'));
    body.record(Record::background, RecordWriter().rgb(header.background).bytes());
    for (const Font font : m_glyphs.keys())
        body.record(Record::font, fontRecord(font));
    body.append(m_definitions.bytes()).append(timeline.records());

    const bool compressed = header.compressed && header.version >= 6;
    RecordWriter out;
    // The length is that of the uncompressed file even when the body is compressed, and includes
    // the 8 bytes of signature, version and length. These 8 bytes are never compressed.
    out.append(compressed ? "CWS" : "FWS").u8(header.version).u32(8 + body.bytes().size());
    // qCompress puts a length of its own in front of the zlib stream.
    return out.append(compressed ? qCompress(body.bytes()).mid(4) : body.bytes()).bytes();
}

}  // namespace kalvo::writer
