#pragma once

#include <QList>

namespace kalvo {

class Random;

// Draws boards of four from a dictionary, so that every entry is shown before any comes again.
// Entries are given by their positions in the dictionary.
class BoardCycle {
public:
    static constexpr int boardSize = 4;

    explicit BoardCycle(int entryCount = 0);

    // The next board. A dictionary of fewer than four entries is shown whole each time.
    QList<int> pickUpShowData(Random& random);

private:
    void fillFromPool(QList<int>& board, Random& random);

    QList<int> m_wordArray;  // not yet drawn in this cycle
    QList<int> m_usedArray;
};

}  // namespace kalvo
