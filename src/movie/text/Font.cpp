/*
 * Reads a movie's font and gives glyph paths on the scale of glyphSquare. The constructor notes
 * where each shape lies and which character and width go with it, and Font::path builds a shape
 * when it is first asked for and caches it. Shapes, characters and advances share one index, but
 * the latter two may be shorter. Shapes are views into the record's body, which must outlive the
 * font.
 */
#include "movie/text/Font.h"

#include <QFontMetricsF>

#include "movie/format/BitReader.h"
#include "movie/format/Library.h"
#include "movie/paint/ShapeDrawing.h"

namespace kalvo {
namespace {

QString readName(BitReader& reader) {
    return decodeMovieText(reader.bytes(reader.u8())).remove(QChar(0));
}

}  // namespace

Glyph fallbackGlyph(char32_t character, bool bold, bool italic) {
    static QHash<quint32, Glyph> known;
    // The two low bits keep the styles apart: a bold italic A is 65 * 4 + 2 + 1 = 263.
    const quint32 key = character << 2 | bold << 1 | italic;
    if (const auto found = known.constFind(key); found != known.constEnd())
        return *found;

    QFont font("IPAPGothic", -1, QFont::Normal, italic);
    font.setPixelSize(int(glyphSquare));
    font.setHintingPreference(QFont::PreferNoHinting);
    const QString text = QString::fromUcs4(&character, 1);
    Glyph glyph{{}, QFontMetricsF(font).horizontalAdvance(text)};
    glyph.path.addText(0, 0, font, text);
    // With the odd-even rule, the overlap of the two copies made for bold would turn into holes.
    glyph.path.setFillRule(Qt::WindingFill);
    // The font has no bold face, and Qt does not thicken glyphs this large.
    if (bold)
        glyph.path.addPath(glyph.path.translated(glyphSquare / 24, 0));
    return known[key] = glyph;
}

Font::Font(Library& library, const Record& record, const Record* info) : m_library(library) {
    enum Flag {
        Bold = 0x1,
        Italic = 0x2,
        WideCodes = 0x4,
        WideOffsets = 0x8,
        ShiftJis = 0x40,
        HasMetrics = 0x80
    };

    BitReader reader(record.body);
    reader.skip(2);
    if (record.code == RecordCode::Font) {
        // The table of 2-byte offsets ends where the first shape begins, so a first offset of 20
        // means 10 shapes. It is read through a copy, as readShapes needs the reader still at the
        // table.
        readShapes(reader, BitReader(reader).u16() / 2, false, false);
        if (info)
            readInfo(*info);
        return;
    }

    // Font3 counts in units smaller by twipsPerPixel. In Font::path the two factors cancel out.
    m_unit = record.code == RecordCode::Font3 ? 1 / twipsPerPixel : 1;
    const int flags = reader.u8();
    m_bold = flags & Bold;
    m_italic = flags & Italic;
    reader.skip(1);
    m_name = readName(reader);
    readShapes(reader, reader.u16(), flags & WideOffsets, true);
    readCharacters(reader, flags & WideCodes, flags & ShiftJis);
    // Advances are read only here, so Font::glyph gives nothing for a font without metrics or of
    // the old form.
    if ((flags & HasMetrics) && hasGlyphs()) {
        m_ascent = reader.u16() * m_unit / glyphSquare;
        m_descent = reader.u16() * m_unit / glyphSquare;
        reader.skip(2);
        while (m_advances.size() < m_shapes.size() && !reader.failed())
            m_advances.push_back(reader.u16() * m_unit);
    }
}

// Leaves the reader behind the last shape.
void Font::readShapes(BitReader& reader, int count, bool wideOffsets, bool hasEndOffset) {
    const QByteArrayView table = BitReader(reader).rest();
    BitReader offsets(table);
    const auto nextOffset = [&] { return qsizetype(wideOffsets ? offsets.u32() : offsets.u16()); };
    qsizetype start = nextOffset();
    for (int i = 0; i < count; ++i) {
        // Offsets count from the start of the table: 6, 16 and 30 give shapes of 10 and 14 bytes
        // and leave the reader at 30. An offset that runs backwards or past the data ends the
        // list, and the shapes before it are kept.
        const qsizetype end = i + 1 < count || hasEndOffset ? nextOffset() : table.size();
        if (offsets.failed() || end < start || end > table.size())
            break;
        m_shapes.push_back(table.sliced(start, end - start));
        start = end;
    }
    reader.skip(start);
}

void Font::readCharacters(BitReader& reader, bool wide, bool shiftJis) {
    for (quint32 index = 0; index < m_shapes.size() && reader.remaining() > 0; ++index) {
        char16_t character = wide ? reader.u16() : reader.u8();
        if (shiftJis && character > 0x7f) {
            const char bytes[] = {char(character >> 8), char(character)};
            // A code above 0xff is two bytes, the high one first, while a smaller one is the low
            // byte alone.
            const QString decoded = decodeShiftJis(QByteArrayView(bytes, 2).sliced(character > 0xff ? 0 : 1));
            character = decoded.isEmpty() ? 0 : decoded[0].unicode();
        }
        m_characters.push_back(character);
        // If two glyphs have the same character, the later one wins.
        m_indexes.insert(character, index);
    }
}

void Font::readInfo(const Record& info) {
    enum Flag { WideCodes = 0x1, Bold = 0x2, Italic = 0x4, ShiftJis = 0x10 };

    BitReader reader(info.body);
    reader.skip(2);
    m_name = readName(reader);
    const int flags = reader.u8();
    m_bold = flags & Bold;
    m_italic = flags & Italic;
    const bool isOldForm = info.code == RecordCode::FontInfo;
    reader.skip(isOldForm ? 0 : 1);
    readCharacters(reader, flags & WideCodes, isOldForm && (flags & ShiftJis));
}

QPainterPath Font::path(quint32 index) {
    if (index >= m_shapes.size())
        return {};
    if (const auto found = m_paths.constFind(index); found != m_paths.constEnd())
        return *found;
    // While this fails, no new shape is built. The empty path is not cached, so a later call tries
    // again.
    if (!m_library.reserve(0))
        return {};

    const qreal scale = twipsPerPixel * m_unit;
    QPainterPath path = QTransform::fromScale(scale, scale).map(glyphPath(readGlyph(m_shapes[index])));
    // Texts set in the reader's own fonts come with empty glyphs.
    if (path.isEmpty() && index < m_characters.size() && QChar::isPrint(m_characters[index]))
        path = fallbackGlyph(m_characters[index], m_bold, m_italic).path;
    m_library.reserve(path.elementCount() * qint64(sizeof(QPainterPath::Element)));
    return m_paths[index] = path;
}

std::optional<Glyph> Font::glyph(char32_t character) {
    const auto found = m_indexes.constFind(character);
    if (found == m_indexes.constEnd() || *found >= m_advances.size())
        return std::nullopt;
    return Glyph{path(*found), m_advances[*found]};
}

}  // namespace kalvo
