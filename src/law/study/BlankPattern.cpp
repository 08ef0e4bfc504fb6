#include "law/study/BlankPattern.h"

#include <QFontMetricsF>
#include <cmath>

#include "platform/Random.h"

namespace kalvo {
namespace {

constexpr double dragItemHeight = 40;
constexpr double dragItemDistance = 50;
// Around a tile, in the answer area and in a drop target.
constexpr double tileMargin = 10;
constexpr double labelPadding = 40;
constexpr double narrowestTile = 72;
constexpr double lineMargin = 20;

}  // namespace

BlankPattern::BlankPattern(Wording wording, Reveal reveal, const WorkWidths& widths)
    : StudyPattern("Law/study/BlankPatternSkin.qml"),
      m_wording(std::move(wording)),
      m_reveal(reveal),
      m_widths(widths) {
    build();
}

void BlankPattern::build() {
    const QStringList keywords = keywordsOf(m_wording);
    m_covered = false;
    m_board = BlankBoard(keywords, Random::instance());
    m_lineWidth = m_widths.question - lineMargin;
    measureMaxItemWidth(keywords);
    layOut(m_reveal == Reveal::AllAtOnce ? keywords.size() : 1);
    emit changed();
    emit restarted();
}

// A keyword too long for the areas wraps on its tile, which would otherwise be out of reach.
void BlankPattern::measureMaxItemWidth(const QStringList& keywords) {
    const QFontMetricsF metrics(tileFont());
    double widest = 0;
    for (const QString& keyword : keywords)
        widest = std::max(widest, std::ceil(metrics.horizontalAdvance(keyword)) + labelPadding);
    const double room = std::min(m_widths.answer, m_lineWidth - labelPadding) - 2 * tileMargin;
    m_maxBtnwidth = std::max(narrowestTile, std::min(widest, room));
}

void BlankPattern::layOut(qsizetype blankCount) {
    m_layout = layOutWording(m_wording, int(blankCount), m_lineWidth, m_maxBtnwidth + 2 * tileMargin);
    emit laidOut();
}

int BlankPattern::dropTargetAt(QPointF point) const {
    for (int n = 0; !m_covered && n < m_layout.dropTargets.size(); ++n) {
        if (m_layout.dropTargets[n].contains(point))
            return n;
    }
    return -1;
}

void BlankPattern::dragDropHandler(int tile, int dropTarget) {
    if (tile < 0 || tile >= m_board.tiles().size() || dropTarget < 0 ||
        dropTarget >= m_layout.dropTargets.size())
        return;
    m_board.place(tile, dropTarget);
    emit changed();
}

void BlankPattern::reset_clickHandler() {
    if (m_reveal == Reveal::StepByStep)
        return build();
    m_covered = false;
    m_board.sendAllHome();
    emit changed();
    emit restarted();
}

void BlankPattern::result_clickHandler() {
    m_covered = true;
    m_board.mark();
    emit changed();
}

void BlankPattern::correct_clickHandler() {
    layOut(m_board.tiles().size());
    m_board.showAnswer();
    emit changed();
}

void BlankPattern::forward_clickHandler() {
    if (!canGoForward())
        return;
    m_covered = false;
    layOut(m_layout.dropTargets.size() + 1);
    emit changed();
    emit blankAdded(m_layout.dropTargets.last());
}

QFont BlankPattern::tileFont() {
    QFont font("IPAPGothic");
    font.setPixelSize(17);
    return font;
}

QVariantList BlankPattern::pieces() const {
    QVariantList list;
    for (const WordingLayout::Piece& piece : m_layout.pieces)
        list << QVariantMap{{"text", piece.text}, {"origin", piece.origin}};
    return list;
}

QVariantList BlankPattern::dropTargets() const {
    return {m_layout.dropTargets.begin(), m_layout.dropTargets.end()};
}

QSizeF BlankPattern::wordingSize() const {
    return {m_lineWidth + lineMargin, m_layout.height};
}

QSizeF BlankPattern::tileSize() const {
    return {m_maxBtnwidth, dragItemHeight};
}

double BlankPattern::answerHeight() const {
    return double(m_board.tiles().size()) * dragItemDistance + tileMargin;
}

QVariantList BlankPattern::tileList(bool placed) const {
    QVariantList list;
    for (int n = 0; n < m_board.tiles().size(); ++n) {
        const BlankBoard::Tile& tile = m_board.tiles()[n];
        if (tile.blank.has_value() != placed)
            continue;
        const QPointF corner = placed ? m_layout.dropTargets[*tile.blank].topLeft()
                                      : QPointF(0, tile.homeRow * dragItemDistance);
        list << QVariantMap{{"number", n},
                            {"label", tile.label},
                            {"place", corner + QPointF(tileMargin, tileMargin)},
                            {"placed", placed},
                            {"marked", tile.isCorrect.has_value()},
                            {"correct", tile.isCorrect.value_or(false)}};
    }
    return list;
}

}  // namespace kalvo
