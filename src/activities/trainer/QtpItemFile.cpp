#include "activities/trainer/QtpItemFile.h"

#include <QHash>

#include "platform/Texts.h"
#include "platform/Xml.h"

namespace kalvo {
namespace {

constexpr int answerButtons = 10;
// Numbers that repeat in both files multiply.
constexpr int mostKeptItems = 10'000;

QtpItem readItem(xml::Node node) {
    const xml::Node answer = xml::child(node, "answer");
    const xml::Node help = xml::child(node, "help");
    const xml::Node process = xml::child(help, "process");
    QtpItem item{
        .no = xml::attribute(node, "no"),
        .questionFile = xml::attribute(xml::child(node, "question"), "file"),
        .ansNum = std::clamp(wholePart(toNumber(xml::attribute(answer, "number"))), 0, answerButtons),
        .ansCorrectNum = wholePart(toNumber(xml::text(answer))),
        .processFile = xml::attribute(process, "file"),
        .hasMiddleStep = xml::attribute(process, "hint") == "2",
        .principleFile = xml::attribute(xml::child(help, "principle"), "file"),
        .article = wholePart(toNumber(xml::attribute(xml::child(help, "subject"), "article"))),
    };
    for (const xml::Node word : xml::children(xml::child(help, "keyword"), "word")) {
        item.keywords << miniexpObj{xml::attribute(word, "scoid"), xml::attribute(word, "img_src"),
                                    xml::attribute(word, "text_src"), xml::text(word)};
    }
    return item;
}

}  // namespace

Result<QtpItemFile> QtpItemFile::read(const QByteArray& bytes) {
    const Result<xml::Document> document = xml::parse(bytes);
    if (!document)
        return document.error();
    const xml::Node root = (*document)->document_element();
    const xml::Node theme = xml::child(xml::child(root, "index"), "theme");

    QtpItemFile file{.theme = xml::attribute(theme, "label")};
    for (const xml::Node article : xml::children(theme, "article"))
        file.articles << Article{xml::attribute(article, "label"), xml::text(xml::child(article, "point"))};
    for (const xml::Node item : xml::children(xml::child(root, "contents"), "item"))
        file.items << readItem(item);
    return file;
}

void QtpItemFile::keepItems(const QStringList& numbers) {
    QHash<QString, QList<QtpItem>> byNumber;
    for (const QtpItem& item : std::exchange(items, {}))
        byNumber[item.no] << item;
    for (const QString& number : numbers)
        items += byNumber.value(number).mid(0, mostKeptItems - items.size());
}

}  // namespace kalvo
