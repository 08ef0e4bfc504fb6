/*
 * Turns a field's styled text into a drawing of filled glyph paths. lettersOf measures each
 * character, firstLine cuts off one line at a time, leftEdgeOf aligns it and drawLine draws it.
 * Lines are views into one vector of letters, whose style pointers lead into the text, so both
 * must last until the drawing is done.
 */
#include "movie/text/FieldLayout.h"

#include <QTextBoundaryFinder>
#include <span>

#include "movie/format/Library.h"

namespace kalvo {
namespace {

// Between a field's box and its text.
constexpr qreal gutter = 2;

struct Letter {
    char32_t character = 0;
    const TextStyle* style = nullptr;
    QPainterPath path;
    qreal width = 0;
    qreal ascent = 0;
    qreal descent = 0;
    bool mayStartLine = false;
};

using Letters = std::span<const Letter>;

std::vector<Letter> lettersOf(const StyledText& text, bool usesMovieFonts, Library& library) {
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, withoutStyles(text));
    qsizetype position = 0;
    std::vector<Letter> letters;
    for (const auto& [spanText, style] : text) {
        Font* font = usesMovieFonts ? library.fontNamed(style.fontName, style.bold, style.italic) : nullptr;
        for (const char32_t character : spanText.toUcs4()) {
            // Control characters are shown as a space, but the letter keeps the real one, by which
            // firstLine finds line ends.
            const char32_t shown = character < ' ' ? ' ' : character;
            auto glyph = font ? font->glyph(shown) : std::nullopt;
            if (!glyph)
                glyph = fallbackGlyph(shown, style.bold, style.italic);
            // The finder counts UTF-16 units, so a surrogate pair moves it by 2. It is asked about
            // the place before this letter.
            breaks.setPosition(position);
            position += QChar::requiresSurrogates(character) ? 2 : 1;
            letters.push_back({character, &style, glyph->path,
                               glyph->advance * style.size / glyphSquare + style.letterSpacing,
                               style.size * (font ? font->ascent() : Font::usualAscent),
                               style.size * (font ? font->descent() : Font::usualDescent),
                               breaks.isAtBoundary()});
        }
    }
    return letters;
}

bool isBlank(const Letter& letter) {
    return letter.character <= ' ';
}

// With its line end or trailing blanks, which may stick out.
Letters firstLine(Letters letters, std::optional<qreal> room) {
    size_t lastBreak = 0;
    qreal width = 0;
    for (size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].character == '\n')
            return letters.first(i + 1);
        if (letters[i].mayStartLine)
            lastBreak = i;
        width += letters[i].width;
        // With room 50 and letters 10 wide, "abc defg" overflows at the e and breaks before the d.
        // If there is no earlier break, the word itself is cut. The first letter stays however
        // wide it is, so the line is not empty and the caller's loop moves on.
        if (room && width > *room && i > 0 && !isBlank(letters[i]))
            return letters.first(lastBreak > 0 ? lastBreak : i);
    }
    return letters;
}

qreal leftEdgeOf(Letters line, qreal room) {
    // The first letter decides for the whole line. It is read before the blanks are taken off,
    // which may leave nothing.
    const Qt::Alignment align = line.front().style->align;
    while (!line.empty() && isBlank(line.back()))
        line = line.first(line.size() - 1);
    for (const Letter& letter : line)
        room -= letter.width;
    // With 40 left over, right alignment gives 40 and centred 20. A line that is too wide starts
    // at 0.
    return std::max(0.0, room) * (align & Qt::AlignRight ? 1 : align & Qt::AlignHCenter ? 0.5 : 0);
}

QPainterPath rectPath(const QRectF& rect) {
    QPainterPath path;
    path.addRect(rect);
    return path;
}

void drawLine(Drawing& drawing, Letters line, QPointF pen) {
    for (const Letter& letter : line) {
        const TextStyle& style = *letter.style;
        const qreal scale = style.size / glyphSquare;
        drawing.addFill(letter.path, style.color, QTransform(scale, 0, 0, scale, pen.x(), pen.y()));
        if (style.underline && letter.character != '\n')
            drawing.addFill(rectPath({pen.x(), pen.y() + style.size / 14, letter.width, style.size / 16}),
                            style.color);
        pen.rx() += letter.width;
    }
}

}  // namespace

Drawing layOutField(const TextFieldDefinition& field, const StyledText& text, Library& library) {
    Drawing drawing;
    if (!field.growsWithText)
        drawing.clip = field.box;
    if (field.hasBorder) {
        drawing.addFill(rectPath(field.box), Qt::black);
        // The white box leaves 1 unit of the black one visible as the border.
        drawing.addFill(rectPath(field.box.adjusted(1, 1, -1, -1)), Qt::white);
    }

    const QRectF inner =
        field.box.adjusted(gutter + field.leftMargin, gutter, -gutter - field.rightMargin, 0);
    const std::vector<Letter> letters = lettersOf(text, field.usesMovieFonts, library);
    qreal top = inner.top();
    bool opensParagraph = true;
    // A field of fixed size stops once a line would start at or below the bottom, and the clip
    // cuts what sticks out of the last one.
    for (Letters rest = letters; !rest.empty() && (field.growsWithText || top < inner.bottom());) {
        const qreal indent = opensParagraph ? field.indent : 0;
        const qreal room = inner.width() - indent;
        const Letters line = firstLine(rest, field.wraps ? std::optional(room) : std::nullopt);
        // The tallest letter sets the baseline: sizes 20 and 10 with an ascent of 0.88 put it 17.6
        // below the top.
        const qreal baseline = top + std::ranges::max(line, {}, &Letter::ascent).ascent;
        drawLine(drawing, line, {inner.left() + indent + leftEdgeOf(line, room), baseline});

        top = baseline + std::ranges::max(line, {}, &Letter::descent).descent + field.leading;
        // The indent returns only after a line end, not after a wrapped line.
        opensParagraph = line.back().character == '\n';
        rest = rest.subspan(line.size());
    }
    return drawing;
}

}  // namespace kalvo
