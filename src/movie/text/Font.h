#pragma once

#include <QHash>
#include <QPainterPath>

#include "movie/format/Record.h"

namespace kalvo {

class BitReader;
class Library;

// The shape of one character, on a square of glyphSquare units with the baseline at y = 0.
struct Glyph {
    QPainterPath path;
    qreal advance = 0;
};

inline constexpr qreal glyphSquare = 1024;

// From IPAPGothic, which stands in for every glyph that a movie does not carry.
Glyph fallbackGlyph(char32_t character, bool bold, bool italic);

// A font of a movie: usually just the glyphs that its author used, sometimes only a name.
class Font {
public:
    // IPAPGothic's, as parts of the size.
    static constexpr qreal usualAscent = 0.88;
    static constexpr qreal usualDescent = 0.12;

    // `info` is the record that names an old-style font's characters, if there is one.
    Font(Library& library, const Record& record, const Record* info);

    QString name() const { return m_name; }
    bool isBold() const { return m_bold; }
    bool isItalic() const { return m_italic; }
    bool hasGlyphs() const { return !m_shapes.empty(); }
    qreal ascent() const { return m_ascent; }
    qreal descent() const { return m_descent; }

    // For static text, which refers to glyphs by their number.
    QPainterPath path(quint32 index);
    // For text fields. Nothing when the font lacks the character or does not tell its width.
    std::optional<Glyph> glyph(char32_t character);

private:
    void readShapes(BitReader& reader, int count, bool wideOffsets, bool hasEndOffset);
    void readCharacters(BitReader& reader, bool wide, bool shiftJis);
    void readInfo(const Record& info);

    Library& m_library;
    QString m_name;
    bool m_bold = false;
    bool m_italic = false;
    qreal m_unit = 1;
    qreal m_ascent = usualAscent;
    qreal m_descent = usualDescent;
    std::vector<QByteArrayView> m_shapes;
    std::vector<char16_t> m_characters;
    std::vector<qreal> m_advances;
    QHash<char32_t, quint32> m_indexes;
    QHash<quint32, QPainterPath> m_paths;
};

}  // namespace kalvo
