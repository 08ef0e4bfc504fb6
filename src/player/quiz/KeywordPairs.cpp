#include "player/quiz/KeywordPairs.h"

namespace kalvo {

TileTexts TileTexts::of(const Keywords& entries) {
    TileTexts texts;
    for (const Keyword& entry : entries) {
        texts.keywords.append(entry.keyword);
        texts.descriptions.append(entry.descriptionText());
    }
    return texts;
}

void TileTexts::shuffle(Random& random) {
    keywords = shuffledTiles(keywords, random);
    descriptions = shuffledTiles(descriptions, random);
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
