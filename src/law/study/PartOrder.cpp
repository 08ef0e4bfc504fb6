#include "law/study/PartOrder.h"

#include <algorithm>

#include "platform/Shuffle.h"

namespace kalvo {

PartOrder::PartOrder(const Wording& wording, Random& random) : m_parts(1) {
    for (const WordingRun& run : wording) {
        m_parts.last().label += run.text;
        m_parts.last().text += run.endsLine ? run.text + '\n' : run.text;
        if (run.kind == WordingRun::Keyword)
            m_parts.emplace_back();
    }
    m_listed = randomOrder(m_parts.size(), random);
}

QString PartOrder::assembledText() const {
    QString text;
    const qsizetype count = m_answerShown ? m_parts.size() : m_chosen.size();
    for (int i = 0; i < count; ++i)
        text += m_parts[m_answerShown ? i : m_chosen[i]].text;
    return text;
}

bool PartOrder::isCorrect() const {
    return m_answerShown || (allChosen() && std::ranges::is_sorted(m_chosen));
}

void PartOrder::choose(int part) {
    if (m_listed.removeOne(part))
        m_chosen << part;
}

void PartOrder::takeBack() {
    if (hasChoices())
        m_listed.prepend(m_chosen.takeLast());
}

void PartOrder::showAnswer() {
    m_answerShown = true;
    m_listed.clear();
}

}  // namespace kalvo
