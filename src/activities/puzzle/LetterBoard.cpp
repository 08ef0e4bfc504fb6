#include "activities/puzzle/LetterBoard.h"

#include <QTextBoundaryFinder>
#include <algorithm>

#include "platform/Shuffle.h"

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
    const QStringList& letters = board.letters;
    const bool canBeUnsolved =
        std::ranges::any_of(letters, [&](const QString& letter) { return letter != letters[0]; });
    board.tiles = dealUnsolved([&] { return shuffledForwards(letters, random); },
                               [&](const QStringList& tiles) { return tiles == letters; }, canBeUnsolved);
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
