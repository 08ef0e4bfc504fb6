#include "activities/timedquiz/TimedQuestionFile.h"

#include "platform/Random.h"
#include "platform/Xml.h"

namespace kalvo {
namespace {

constexpr int drawRange = 100;

xml::Nodes elementsOf(xml::Node parent) {
    xml::Nodes elements;
    for (const xml::Node node : parent.children()) {
        if (node.type() == pugi::node_element)
            elements.push_back(node);
    }
    return elements;
}

xml::Node mattextOf(xml::Node holder) {
    return xml::child(xml::child(holder, "material"), "mattext");
}

TimedQuestion readItem(xml::Node item) {
    const xml::Node presentation = xml::child(item, "presentation");
    xml::Nodes labels = xml::children(xml::child(presentation, "response_lid"), "response_label");
    labels.resize(2);
    return {.question = xml::text(mattextOf(presentation)),
            .answer = xml::text(xml::child(item, "resprocessing")),
            .a1 = xml::text(labels[0]),
            .a2 = xml::text(labels[1]),
            .sound = xml::attribute(mattextOf(presentation), "sound")};
}

}  // namespace

Result<TimedQuestionFile> TimedQuestionFile::read(const QByteArray& bytes) {
    const auto document = xml::parse(bytes);
    if (!document)
        return document.error();
    const xml::Node root = (*document)->document_element();

    TimedQuestionFile file;
    xml::Nodes sections = elementsOf(root);
    sections.resize(2);
    for (const xml::Node item : elementsOf(sections[1]))
        file.m_items << readItem(item);
    if (file.m_items.size() < questionCount)
        return Error{QString("the question file holds only %1 items").arg(file.m_items.size())};

    const xml::Node outcomes = xml::child(
        xml::child(xml::child(root, "identification"), "outcomes_processing"), "outcomes_feedback_test");
    for (const xml::Node band : xml::children(outcomes, "test_variable")) {
        file.m_bands << Band{xml::attribute(band, "min").toInt(), xml::attribute(band, "max").toInt(),
                             xml::attribute(band, "linkrefid")};
    }
    for (const xml::Node feedback : xml::children(outcomes, "feedback"))
        file.m_feedbacks << Feedback{xml::attribute(feedback, "ident"), xml::text(mattextOf(feedback))};
    return file;
}

QList<TimedQuestion> TimedQuestionFile::draw(Random& random) const {
    QList<int> drawn;
    QList<TimedQuestion> questions;
    while (questions.size() < questionCount) {
        const int index = random.below(drawRange);
        if (index >= m_items.size() || drawn.contains(index))
            continue;
        drawn << index;
        questions << m_items[index];
    }
    return questions;
}

int TimedQuestionFile::getLevel(int score) const {
    for (int index = 0; index < m_bands.size(); ++index) {
        if (m_bands[index].min <= score && score <= m_bands[index].max)
            return index + 1;
    }
    return 0;
}

QString TimedQuestionFile::getComment(int score) const {
    const int band = getLevel(score) - 1;
    if (band < 0)
        return {};
    for (int index = band; index < std::min(m_bands.size(), m_feedbacks.size()); ++index) {
        if (m_feedbacks[index].ident == m_bands[band].linkrefid)
            return m_feedbacks[index].comment;
    }
    return {};
}

}  // namespace kalvo
