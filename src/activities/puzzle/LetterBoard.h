#pragma once

#include <QStringList>

#include "platform/Random.h"

namespace kalvo {

// Each place, from the first to the last, is swapped with any place of the list.
template <typename T>
QList<T> shuffledForwards(QList<T> list, Random& random) {
    for (qsizetype place = 0; place < list.size(); ++place)
        list.swapItemsAt(place, random.below(list.size()));
    return list;
}

// One keyword of the letter puzzle: a slot for each letter, and the same letters as shuffled tiles.
struct LetterBoard {
    QStringList letters;
    QStringList tiles;
    QList<bool> slotFilled;
    QList<bool> tileUsed;

    static LetterBoard of(const QString& keyword, Random& random);

    // Only an empty slot that expects the tile's letter takes it.
    void drop(int tile, int slot);
    void restart();
    void showAnswer();
};

}  // namespace kalvo
