#include "activities/ddquiz/BoardCycle.h"

#include <numeric>

#include "player/quiz/KeywordPairs.h"

namespace kalvo {

BoardCycle::BoardCycle(int entryCount) : m_wordArray(entryCount) {
    std::iota(m_wordArray.begin(), m_wordArray.end(), 0);
}

QList<int> BoardCycle::pickUpShowData(Random& random) {
    QList<int> board;
    fillFromPool(board, random);
    if (board.size() < boardSize) {
        // The pool has run out: a new cycle begins with what is on the board.
        m_wordArray = std::exchange(m_usedArray, {});
        fillFromPool(board, random);
    }
    m_usedArray += board;
    return board;
}

void BoardCycle::fillFromPool(QList<int>& board, Random& random) {
    m_wordArray = shuffledTiles(m_wordArray, random);
    while (board.size() < boardSize && !m_wordArray.isEmpty())
        board << m_wordArray.takeFirst();
}

}  // namespace kalvo
