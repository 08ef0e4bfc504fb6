#pragma once

#include <QHash>

#include "platform/Random.h"
#include "player/lesson/Keyword.h"

// What the quizzes that match keywords with descriptions have in common.
namespace kalvo {

// A copy in which each place, from the last to the first, is swapped with any place of the list.
template <typename T>
QList<T> shuffledTiles(QList<T> list, Random& random) {
    for (qsizetype place = list.size() - 1; place >= 0; --place)
        list.swapItemsAt(place, random.below(list.size()));
    return list;
}

class AnswerMap;

// The two columns of a board.
struct TileTexts {
    QStringList keywords;
    QStringList descriptions;

    // Both in the order of the entries.
    static TileTexts of(const Keywords& entries);
    // Puts each column into an order of its own, in which not every keyword stands beside its own
    // description where the board allows that.
    void shuffle(Random& random, const AnswerMap& answers);
};

// Which description a keyword belongs on. Texts are compared trimmed, and of two entries with one
// keyword the later one counts.
class AnswerMap {
public:
    explicit AnswerMap(const Keywords& entries = {});

    bool isRight(const QString& keyword, const QString& description) const;

private:
    QHash<QString, QString> m_descriptions;
};

}  // namespace kalvo
