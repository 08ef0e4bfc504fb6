#pragma once

#include <QVariantList>

#include "law/study/BlankBoard.h"
#include "law/study/StudyPattern.h"
#include "law/study/WordingLayout.h"

namespace kalvo {

// The widths that the two work areas offer their content.
struct WorkWidths {
    double question = 0;
    double answer = 0;
};

// Patterns 1 and 2: keyword tiles are dragged into the article's blanks, which show all at once or
// one after another.
class BlankPattern : public kalvo::StudyPattern {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the law study")
    Q_PROPERTY(QFont wordingFont READ textFont CONSTANT)
    Q_PROPERTY(QFont tileFont READ tileFont CONSTANT)
    // {text, origin} for each piece of wording.
    Q_PROPERTY(QVariantList pieces READ pieces NOTIFY laidOut)
    Q_PROPERTY(QVariantList dropTargets READ dropTargets NOTIFY laidOut)
    Q_PROPERTY(QSizeF wordingSize READ wordingSize NOTIFY laidOut)
    // {number, label, place, placed, marked, correct} for each tile of the question or the answer area.
    Q_PROPERTY(QVariantList placedTiles READ placedTiles NOTIFY changed)
    Q_PROPERTY(QVariantList homeTiles READ homeTiles NOTIFY changed)
    Q_PROPERTY(QSizeF tileSize READ tileSize NOTIFY laidOut)
    Q_PROPERTY(double answerHeight READ answerHeight NOTIFY laidOut)
public:
    enum class Reveal { AllAtOnce, StepByStep };

    // The widths are read at each build; the lines of an article on show never move.
    BlankPattern(Wording wording, Reveal reveal, const WorkWidths& widths);

    static QFont textFont() { return wordingFont(); }
    static QFont tileFont();
    QVariantList pieces() const;
    QVariantList dropTargets() const;
    QSizeF wordingSize() const;
    QVariantList placedTiles() const { return tileList(true); }
    QVariantList homeTiles() const { return tileList(false); }
    QSizeF tileSize() const;
    double answerHeight() const;

    // The drop target at a point of the question area's content; -1 for none, and under the cover.
    Q_INVOKABLE int dropTargetAt(QPointF point) const;
    Q_INVOKABLE void dragDropHandler(int tile, int dropTarget);

    bool allAnswered() const override { return m_board.allAnswered(); }
    bool answerShown() const override { return m_board.isAnswerShown(); }
    bool canGoForward() const override { return m_layout.dropTargets.size() < m_board.tiles().size(); }
    void reset_clickHandler() override;
    void shuful_clickHandler() override { build(); }
    void result_clickHandler() override;
    void correct_clickHandler() override;
    void forward_clickHandler() override;

signals:
    void laidOut();
    void blankAdded(QRectF dropTarget);

private:
    void build();
    void measureMaxItemWidth(const QStringList& keywords);
    void layOut(qsizetype blankCount);
    QVariantList tileList(bool placed) const;

    Wording m_wording;
    Reveal m_reveal;
    const WorkWidths& m_widths;
    BlankBoard m_board;
    WordingLayout m_layout;
    double m_lineWidth = 0;
    double m_maxBtnwidth = 0;
};

}  // namespace kalvo
