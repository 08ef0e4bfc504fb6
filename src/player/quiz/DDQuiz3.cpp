#include "player/quiz/DDQuiz3.h"

namespace kalvo {

DDQuiz3::DDQuiz3(const Keywords& entries)
    : SceneObject(panelSize, "Player/quiz/SceneQuizSkin.qml"),
      m_answers(entries),
      m_texts(TileTexts::of(shuffledTiles(entries, Random::instance()))) {
    shuffleData();
}

void DDQuiz3::shuffleData() {
    m_texts.shuffle(Random::instance(), m_answers);
    resetData();
    emit dealt();
}

void DDQuiz3::resetData() {
    m_joined.fill(-1, m_texts.descriptions.size());
    drop(-1);
}

void DDQuiz3::lift(int keyword) {
    if (keyword < 0 || keyword >= m_texts.keywords.size() || m_joined.contains(keyword))
        return;
    m_lifted = keyword;
    emit changed();
}

void DDQuiz3::drop(int description) {
    const int keyword = std::exchange(m_lifted, -1);
    const bool isFree = m_joined.value(description, 0) == -1;
    if (keyword >= 0 && isFree &&
        m_answers.isRight(m_texts.keywords[keyword], m_texts.descriptions[description]))
        m_joined[description] = keyword;
    emit changed();
}

}  // namespace kalvo
