#include "activities/scoredtest/QuestionDraw.h"

#include <QMap>
#include <cmath>

#include "platform/Shuffle.h"
#include "platform/Texts.h"
#include "platform/Xml.h"

namespace kalvo {
namespace {

constexpr int optionButtons = 6;

// The database's items by their chapter and paragraph.
class Paragraphs {
public:
    explicit Paragraphs(xml::Node database) {
        for (const xml::Node chapter : xml::children(database, "chapter")) {
            const QString chapterId = xml::attribute(chapter, "id");
            for (const xml::Node paragraph : xml::children(chapter, "paragraph")) {
                xml::Nodes& items = m_items[{chapterId, xml::attribute(paragraph, "id")}];
                std::ranges::copy(xml::children(paragraph, "item"), std::back_inserter(items));
            }
        }
    }

    xml::Nodes itemsOf(int chapterId, int paragraphId) const {
        return m_items.value({QString::number(chapterId), QString::number(paragraphId)});
    }

private:
    QMap<std::pair<QString, QString>, xml::Nodes> m_items;
};

qtiObj readQuestion(xml::Node item) {
    const auto path = [item](const char* name) { return xml::attribute(item, name).replace('\\', '/'); };
    const auto number = [item](const char* name) { return toNumber(xml::attribute(item, name)); };
    // The file does not state the correct option in the clear.
    const double correct = number("ans_num3") / number("ans_num1") - number("ans_num2");
    return {
        .id = xml::attribute(item, "id"),
        .quehead_src = path("quehead_src"),
        .quehead_src_vec = path("quehead_src_vec"),
        .que_src = path("que_src"),
        .des_src = path("des_src"),
        .ans_len = std::clamp(wholePart(number("ans_len")), 0, optionButtons),
        .ans_numResult = std::isfinite(correct) ? wholePart(correct) : 0,
    };
}

}  // namespace

Result<QList<qtiObj>> drawQuestions(const QtiTestList& list, const QByteArray& database, bool checkMode,
                                    Random& random) {
    const Result<xml::Document> document = xml::parse(database);
    if (!document)
        return document.error();
    const Paragraphs paragraphs((*document)->document_element());

    QList<qtiObj> questions;
    int chapter = checkMode ? 1 : list.chapterIdNum;
    int paragraph = 0;
    for (const int count : list.qtiTestItemArray) {
        xml::Nodes items = paragraphs.itemsOf(chapter, ++paragraph);
        if (checkMode && items.empty()) {
            paragraph = 1;
            items = paragraphs.itemsOf(++chapter, paragraph);
        }
        if (std::ssize(items) < count)
            return Error{
                QString("Chapter %1, paragraph %2 has too few questions").arg(chapter).arg(paragraph)};
        if (list.queRandomMode)
            shuffle(items, random);
        std::transform(items.begin(), items.begin() + count, std::back_inserter(questions), readQuestion);
    }
    if (questions.isEmpty())
        return Error{"The test list asks for no questions"};

    if (list.queRandomMode)
        shuffle(questions, random);
    for (int position = 0; position < questions.size(); ++position)
        questions[position].ans_idNum = position + 1;
    return questions;
}

}  // namespace kalvo
