#pragma once

#include <QStringList>
#include <optional>

namespace kalvo {

class Random;

// Which keyword tile lies in which blank, and how it was marked. Tile n carries the keyword that
// belongs in blank n.
class BlankBoard {
public:
    struct Tile {
        QString label;
        // Its home place in the answer area, from the top.
        int homeRow = 0;
        std::optional<int> blank;
        std::optional<bool> isCorrect;
    };

    BlankBoard() = default;
    // All tiles at home, in a random order.
    BlankBoard(const QStringList& keywords, Random& random);

    const QList<Tile>& tiles() const { return m_tiles; }
    bool allAnswered() const;
    // Every tile lies where showAnswer() put it.
    bool isAnswerShown() const { return m_answerShown; }

    // A tile that lay in the blank goes home. Both lose their marks.
    void place(int tile, int blank);
    void sendAllHome();
    // Judges the tiles in blanks by their text, so that equal keywords take either tile.
    void mark();
    void showAnswer();

private:
    QList<Tile> m_tiles;
    bool m_answerShown = false;
};

}  // namespace kalvo
