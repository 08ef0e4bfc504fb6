#include "activities/puzzle/LetterBoard.h"

#include <QTextBoundaryFinder>

namespace kalvo {
namespace {

// Whole characters: a rare kanji or a kana with a combining mark takes several code units.
QStringList lettersOf(const QString& keyword) {
    QStringList letters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, keyword);
    for (qsizetype start = 0; finder.toNextBoundary() > 0; start = finder.position())
        letters << keyword.mid(start, finder.position() - start);
    return letters;
}

}  // namespace

LetterBoard LetterBoard::of(const QString& keyword, Random& random) {
    LetterBoard board{.letters = lettersOf(keyword)};
    board.tiles = shuffledForwards(board.letters, random);
    board.restart();
    return board;
}

void LetterBoard::drop(int tile, int slot) {
    if (slotFilled.value(slot, true) || tileUsed.value(tile, true) || tiles[tile] != letters[slot])
        return;
    slotFilled[slot] = true;
    tileUsed[tile] = true;
}

void LetterBoard::restart() {
    slotFilled = tileUsed = QList<bool>(letters.size(), false);
}

void LetterBoard::showAnswer() {
    slotFilled = tileUsed = QList<bool>(letters.size(), true);
}

}  // namespace kalvo
