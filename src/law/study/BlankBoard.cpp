#include "law/study/BlankBoard.h"

#include <algorithm>

#include "platform/Shuffle.h"

namespace kalvo {
namespace {

void moveTo(BlankBoard::Tile& tile, std::optional<int> blank) {
    tile.blank = blank;
    tile.isCorrect.reset();
}

}  // namespace

BlankBoard::BlankBoard(const QStringList& keywords, Random& random) {
    const QList<int> homeRows = randomOrder(keywords.size(), random);
    for (int n = 0; n < keywords.size(); ++n)
        m_tiles.append({keywords[n], homeRows[n]});
}

bool BlankBoard::allAnswered() const {
    const auto isPlaced = [](const Tile& tile) { return tile.blank.has_value(); };
    return !m_tiles.isEmpty() && std::ranges::all_of(m_tiles, isPlaced);
}

void BlankBoard::place(int tile, int blank) {
    m_answerShown = false;
    for (Tile& other : m_tiles) {
        if (other.blank == blank)
            moveTo(other, {});
    }
    moveTo(m_tiles[tile], blank);
}

void BlankBoard::sendAllHome() {
    m_answerShown = false;
    for (Tile& tile : m_tiles)
        moveTo(tile, {});
}

void BlankBoard::mark() {
    for (Tile& tile : m_tiles) {
        if (tile.blank)
            tile.isCorrect = tile.label == m_tiles.at(*tile.blank).label;
    }
}

void BlankBoard::showAnswer() {
    m_answerShown = true;
    for (int n = 0; n < m_tiles.size(); ++n)
        moveTo(m_tiles[n], n);
}

}  // namespace kalvo
