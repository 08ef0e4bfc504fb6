#include "law/study/WordingLayout.h"

#include <QTextLayout>

namespace kalvo {
namespace {

constexpr int fontSize = 20;
constexpr double leftMargin = 20;
constexpr double firstBaseline = 50;
constexpr double plainLinePitch = 30;
constexpr double roomAboveBlanks = 40;
constexpr double roomBelowBlanks = 70;
constexpr double spaceAfterBlank = 6;
constexpr double xdiff = 22;
constexpr double targetHeight = 60;
// An ideograph's centre lies 0.38 em above the baseline.
constexpr double targetTopAboveBaseline = 0.38 * fontSize + targetHeight / 2;

// The text engine sees a blank and the space after it as this one ideograph, spaced out. After a real
// space it would break the line even before a comma or a closing bracket.
constexpr QChar blankStandIn = u'口';

// The text engine's time grows with the square of a paragraph's length, so one that is longer than
// any in a law goes on as a new one.
constexpr int longestParagraph = 4000;

struct Paragraph {
    QString text;
    QList<int> blankPositions;
};

QString onOneLine(QString text) {
    for (QChar& character : text) {
        if (character < ' ' || character == QChar::LineSeparator || character == QChar::ParagraphSeparator)
            character = ' ';
    }
    return text;
}

QList<Paragraph> paragraphsOf(const Wording& wording, int blankCount) {
    QList<Paragraph> paragraphs(1);
    const auto append = [&](QChar character) {
        if (paragraphs.last().text.size() >= longestParagraph && !character.isLowSurrogate())
            paragraphs.emplace_back();
        paragraphs.last().text += character;
    };
    for (const WordingRun& run : wording) {
        if (run.kind == WordingRun::Text) {
            std::ranges::for_each(onOneLine(run.text), append);
        } else if (run.kind == WordingRun::Break) {
            paragraphs.emplace_back();
        } else if (blankCount-- > 0) {
            append(blankStandIn);
            paragraphs.last().blankPositions << int(paragraphs.last().text.size()) - 1;
        } else {
            break;
        }
    }
    paragraphs.removeIf([](const Paragraph& paragraph) { return paragraph.text.isEmpty(); });
    return paragraphs;
}

// Sets paragraphs one below the other.
class Typesetter {
public:
    Typesetter(double lineWidth, double blankWidth) : m_lineWidth(lineWidth), m_blankWidth(blankWidth) {
        m_blankFormat.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        m_blankFormat.setFontLetterSpacing(blankWidth + spaceAfterBlank - fontSize);
        m_option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_option.setUseDesignMetrics(true);
    }

    void addParagraph(const Paragraph& paragraph) {
        QList<QTextLayout::FormatRange> formats;
        for (const int position : paragraph.blankPositions)
            formats.append({position, 1, m_blankFormat});
        QTextLayout engine(paragraph.text, wordingFont());
        engine.setCacheEnabled(true);
        engine.setTextOption(m_option);
        engine.setFormats(formats);
        engine.beginLayout();
        for (QTextLine line = engine.createLine(); line.isValid(); line = engine.createLine()) {
            line.setLineWidth(m_lineWidth);
            addLine(paragraph, line);
        }
        engine.endLayout();
    }

    void addFiller() {
        m_baseline += roomAboveBlanks;
        layout.height = targetAt(0).bottom();
    }

    WordingLayout layout;

private:
    void addLine(const Paragraph& paragraph, const QTextLine& line) {
        const int end = line.textStart() + line.textLength();
        QList<int> blanks = paragraph.blankPositions;
        blanks.removeIf([&](int position) { return position < line.textStart() || position >= end; });
        if (!blanks.isEmpty())
            m_baseline += roomAboveBlanks;

        int start = line.textStart();
        const auto addPieceUpTo = [&](int stop) {
            if (start < stop)
                layout.pieces.append({paragraph.text.sliced(start, stop - start),
                                      {leftMargin + line.cursorToX(start), m_baseline}});
        };
        for (const int position : blanks) {
            addPieceUpTo(position);
            layout.dropTargets << targetAt(line.cursorToX(position));
            start = position + 1;
        }
        addPieceUpTo(end);

        m_baseline += blanks.isEmpty() ? plainLinePitch : roomBelowBlanks;
        layout.height = m_baseline;
    }

    QRectF targetAt(double xInLine) const {
        return {xInLine + xdiff, m_baseline - targetTopAboveBaseline, m_blankWidth, targetHeight};
    }

    double m_lineWidth;
    double m_blankWidth;
    double m_baseline = firstBaseline;
    QTextCharFormat m_blankFormat;
    QTextOption m_option;
};

}  // namespace

QFont wordingFont() {
    QFont font("IPAPMincho");
    font.setPixelSize(fontSize);
    return font;
}

WordingLayout layOutWording(const Wording& wording, int blankCount, double lineWidth, double blankWidth) {
    Typesetter typesetter(lineWidth, blankWidth);
    for (const Paragraph& paragraph : paragraphsOf(wording, blankCount))
        typesetter.addParagraph(paragraph);
    if (blankCount >= keywordsOf(wording).size())
        typesetter.addFiller();
    return typesetter.layout;
}

}  // namespace kalvo
