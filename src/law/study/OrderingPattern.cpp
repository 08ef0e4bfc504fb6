#include "law/study/OrderingPattern.h"

#include "platform/Random.h"

namespace kalvo {

OrderingPattern::OrderingPattern(Wording wording)
    : StudyPattern("Law/study/OrderingPatternSkin.qml"),
      m_wording(std::move(wording)),
      m_order(m_wording, Random::instance()) {}

QVariantList OrderingPattern::parts() const {
    QVariantList list;
    for (const int part : m_order.listed())
        list << QVariantMap{{"number", part}, {"label", m_order.labelOf(part)}};
    return list;
}

void OrderingPattern::selectDdButton(int part) {
    m_order.choose(part);
    emit changed();
    emit partChosen();
}

void OrderingPattern::reset_clickHandler() {
    m_covered = false;
    m_order = PartOrder(m_wording, Random::instance());
    emit changed();
    emit restarted();
}

void OrderingPattern::result_clickHandler() {
    m_covered = true;
    m_markedCorrect = m_order.isCorrect();
    emit changed();
}

void OrderingPattern::correct_clickHandler() {
    m_order.showAnswer();
    emit changed();
}

void OrderingPattern::back_clickHandler() {
    if (m_order.isAnswerShown())
        return reset_clickHandler();
    m_covered = false;
    m_order.takeBack();
    emit changed();
    emit partReturned();
}

}  // namespace kalvo
