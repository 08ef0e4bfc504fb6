#include "player/quiz/KeywordPairs.h"

#include <algorithm>

#include "platform/Shuffle.h"

namespace kalvo {

TileTexts TileTexts::of(const Keywords& entries) {
    TileTexts texts;
    for (const Keyword& entry : entries) {
        texts.keywords.append(entry.keyword);
        texts.descriptions.append(entry.descriptionText());
    }
    return texts;
}

void TileTexts::shuffle(Random& random, const AnswerMap& answers) {
    const auto deal = [&] {
        return TileTexts{shuffledTiles(keywords, random), shuffledTiles(descriptions, random)};
    };
    // Only a board whose every keyword fits every description is solved in every order.
    const bool canBeUnsolved = std::ranges::any_of(keywords, [&](const QString& keyword) {
        return std::ranges::any_of(
            descriptions, [&](const QString& description) { return !answers.isRight(keyword, description); });
    });
    const auto isSolved = [&](const TileTexts& dealt) {
        for (qsizetype row = 0; row < dealt.keywords.size(); ++row) {
            if (!answers.isRight(dealt.keywords[row], dealt.descriptions[row]))
                return false;
        }
        return true;
    };
    *this = dealUnsolved(deal, isSolved, canBeUnsolved);
}

AnswerMap::AnswerMap(const Keywords& entries) {
    for (const Keyword& entry : entries)
        m_descriptions[entry.keyword.trimmed()] = entry.descriptionText().trimmed();
}

bool AnswerMap::isRight(const QString& keyword, const QString& description) const {
    const auto found = m_descriptions.find(keyword.trimmed());
    return found != m_descriptions.end() && *found == description.trimmed();
}

}  // namespace kalvo
