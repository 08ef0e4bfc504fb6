#include "activities/ddquiz/DDQuiz.h"

#include "player/lesson/ScoXmlManager.h"

namespace kalvo {
namespace {

constexpr int home = -1;

}  // namespace

DDQuiz::DDQuiz() : Activity("Activities/ddquiz/DDQuizSkin.qml") {}

void DDQuiz::creationComplete() {
    setData(dictionaryOf(ScoXmlManager::learningactivityNode()));
}

void DDQuiz::setData(const Keywords& entries) {
    m_wordOrgArray = entries;
    m_answerObject = AnswerMap(entries);
    m_cycle = BoardCycle(int(entries.size()));
    onShuffle();
}

void DDQuiz::onShuffle() {
    Keywords picked;
    for (const int index : m_cycle.pickUpShowData(Random::instance()))
        picked << m_wordOrgArray[index];
    m_board = TileTexts::of(picked);
    onReset();
}

void DDQuiz::onReset() {
    m_board.shuffle(Random::instance(), m_answerObject);
    m_places.fill(home, m_board.keywords.size());
    m_cleared.fill(false, m_board.keywords.size());
    emit changed();
}

void DDQuiz::onKwStartDrag(int tile) {
    m_places[tile] = home;
    m_cleared[tile] = true;
    emit changed();
}

void DDQuiz::onKwStopDrag(int tile, int row) {
    if (row == home)
        return;
    // A wrong tile gives way, a right one does not.
    if (const qsizetype occupant = m_places.indexOf(row); occupant >= 0) {
        if (checkResult(occupant))
            return;
        m_places[occupant] = home;
    }
    m_places[tile] = row;
    emit changed();
}

bool DDQuiz::checkResult(qsizetype tile) const {
    return m_places[tile] != home &&
           m_answerObject.isRight(m_board.keywords[tile], m_board.descriptions[m_places[tile]]);
}

QList<bool> DDQuiz::solved() const {
    QList<bool> results;
    for (qsizetype tile = 0; tile < m_places.size(); ++tile)
        results << checkResult(tile);
    return results;
}

}  // namespace kalvo
