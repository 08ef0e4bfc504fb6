/*
 * Turns marked-up text into positioned letters in two stages. readMarks resolves the marks into a
 * colour, size, advance and baseline shift for each letter; layOutText then breaks the letters
 * into lines, places them and moves the block to its anchor. Line breaks travel along as letters
 * until the end, so that an index into the letters is also an index into the plain text given to
 * the boundary finder.
 */
#include "writer/TextLayout.h"

#include "writer/Typeface.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace kalvo::writer {

namespace {

std::vector<Letter> readMarks(const QString& text, const TextStyle& style,
                              const std::function<QColor(const QString&)>& colorNamed) {
    static const QRegularExpression opening(R"([_^]\{|\{([#\w/]+):)");
    std::vector<Letter> letters;
    // A stack of the styles in force. The base entry is not popped, so a } with no open mark is
    // kept as an ordinary letter.
    std::vector<Letter> open = {{{}, style.color, style.size, 0, {}}};
    for (qsizetype i = 0; i < text.size(); ++i) {
        Letter letter = open.back();
        const auto mark = opening.match(text, i, QRegularExpression::NormalMatch,
                                        QRegularExpression::AnchorAtOffsetMatchOption);
        if (mark.hasMatch()) {
            if (text[i] == '{') {
                letter.color = colorNamed(mark.captured(1));
            } else {
                // y grows downwards. The shift is taken from the size before it shrinks: at size
                // 20 a subscript drops by 2.8 and is set at 13.6, and marks inside it shrink
                // further.
                letter.position.ry() += letter.size * (text[i] == '_' ? 0.14 : -0.38);
                letter.size *= 0.68;
            }
            open.push_back(letter);
            // The loop's own step then moves past the last character of the mark.
            i = mark.capturedEnd() - 1;
        } else if (text[i] == '}' && open.size() > 1) {
            open.pop_back();
        } else {
            letter.character = text[i];
            if (text[i] != '\n')
                letter.advance =
                    typeface::glyph(text[i], style.bold).advance * letter.size / typeface::unitsPerEm;
            letters.push_back(letter);
        }
    }
    return letters;
}

// Where the line that begins at `begin` ends.
size_t lineEnd(const std::vector<Letter>& letters, size_t begin, double width, QTextBoundaryFinder& breaks) {
    double used = 0;
    for (size_t i = begin; i < letters.size(); ++i) {
        if (letters[i].character == '\n')
            return i + 1;
        used += letters[i].advance;
        // Spaces may hang over the edge. The first letter stays however wide it is, so a line has
        // at least one letter and the caller's loop moves on.
        if (width > 0 && used > width && i > begin && letters[i].character != ' ') {
            // Searching from one past the letter lets a break directly before it count. If "ab cd"
            // overflows at d, the line ends after the space; with no break inside the line, it is
            // cut at the letter itself.
            breaks.setPosition(qsizetype(i) + 1);
            const qsizetype allowed = breaks.toPreviousBoundary();
            return allowed > qsizetype(begin) ? size_t(allowed) : i;
        }
    }
    return letters.size();
}

}  // namespace

TextLayout layOutText(const QString& text, const TextStyle& style,
                      const std::function<QColor(const QString&)>& colorNamed) {
    std::vector<Letter> letters = readMarks(text, style, colorNamed);
    QString plain;
    for (const Letter& letter : letters)
        plain += letter.character;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, plain);

    QRectF bounds;
    double top = 0;
    for (size_t begin = 0; begin < letters.size(); top += style.size * style.leading) {
        const size_t end = lineEnd(letters, begin, style.width, breaks);
        double width = 0;
        for (size_t i = begin; i < end; ++i) {
            // Adds to the position, which already holds the shift of a sub- or superscript.
            letters[i].position += QPointF(width, top + style.size * typeface::ascent);
            width += letters[i].advance;
        }
        // The line can be aligned only now that its width is known. This loop also moves begin to
        // the next line.
        for (; begin < end; ++begin)
            letters[begin].position.rx() -= width * style.anchor.x();
        bounds |= QRectF(-width * style.anchor.x(), top, width, style.size);
    }

    // The first line starts at 0, so the bottom is the height: two lines at size 16 and leading
    // 1.4 reach 38.4, and a middle anchor lifts them by 19.2.
    const double lift = bounds.bottom() * style.anchor.y();
    for (Letter& letter : letters)
        letter.position.ry() -= lift;
    std::erase_if(letters, [](const Letter& letter) { return letter.character == '\n'; });
    return {letters, bounds.translated(0, -lift)};
}

}  // namespace kalvo::writer
