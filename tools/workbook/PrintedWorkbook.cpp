/*
 * Lays out one level of a lesson as HTML and prints that same HTML to PDF, so the two cannot drift
 * apart. Scenes, keywords and mini explanations are read from ScoXmlManager at the time of the
 * call, not in the constructor, so the lesson must still be held when html() or pdf() runs.
 * Pictures come from the caller and are tied to the markup only by the name that pictureName()
 * makes. The HTML needs them as files beside it, whereas pdf() supplies them from memory.
 */
#include "PrintedWorkbook.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QTextDocument>

#include "player/lesson/Keyword.h"
#include "player/lesson/Level.h"
#include "player/lesson/MiniExplanations.h"
#include "player/lesson/ScoXmlManager.h"

namespace kalvo {
namespace {

// Only what both a browser and QTextDocument understand.
const QString page = R"(<!DOCTYPE html>
<html lang="ja"><head><meta charset="utf-8"><meta name="viewport" content="width=720"><title>%1</title><style>
body { font-family: IPAPGothic, sans-serif; font-size: 13px; color: #1b2636; max-width: 680px; margin: 0 auto; }
h1, h2, b { color: #17457f; }
table { border-collapse: collapse; margin-top: 8px; }
td { border: 1px solid #d0d9e6; padding: 10px; vertical-align: top; }
.side { background-color: #f3f6fa; }
</style></head><body><h1>%1</h1><p>ワークブック　%2　レベル %3</p>%4%5%6</body></html>
)";

// Both cells take markup, so callers escape plain text first. The width is in pixels and applies
// to the left cell; the right one gets the rest.
QString row(const QString& side, const QString& main, int sideWidth) {
    return QString(R"(<tr><td class="side" width="%1">%2</td><td>%3</td></tr>)")
        .arg(QString::number(sideWidth), side, main);
}

// Each child of the panel becomes a paragraph, with titles in bold. A panel without children gives
// an empty string, which sceneRow() relies on.
QString panelText(xml::Node panel) {
    QString html;
    for (xml::Node item : panel.children()) {
        const QString form = xml::localName(item) == "paneltitle" ? "<p><b>%1</b></p>" : "<p>%1</p>";
        html += form.arg(xml::text(item).toHtmlEscaped());
    }
    return html;
}

}  // namespace

PrintedWorkbook::PrintedWorkbook(QString lesson, QString level, QMap<QString, QImage> pictures)
    : m_lesson(std::move(lesson)), m_level(std::move(level)), m_pictures(std::move(pictures)) {}

// Whoever saves the picture files must use this name too: "L01" and "s3" give "L01_s3.jpg".
QString PrintedWorkbook::pictureName(const QString& lesson, const QString& ident) {
    return lesson + '_' + ident + ".jpg";
}

QString PrintedWorkbook::html() const {
    QStringList rows;
    int number = 0;
    for (xml::Node scene : ScoXmlManager::sceneNode()) {
        // Hidden scenes take no number, but a shown scene does even if its row turns out empty.
        // When the second of three shown scenes has nothing for the left cell, the page lists 1
        // and 3.
        if (!isHiddenAt(m_level, xml::attribute(scene, "levelofdifficulty")))
            rows << sceneRow(scene, ++number);
    }
    // Empty rows have to go before the split below, or they would count towards the four on a
    // page.
    rows.removeAll(QString());

    // QTextDocument would break a page in the middle of a row.
    constexpr int rowsPerPage = 4;
    QString tables;
    // Nine rows give tables of 4, 4 and 1, as mid() stops at the end of the list. The break after
    // the last table starts the keywords on a new page.
    for (int first = 0; first < rows.size(); first += rowsPerPage) {
        tables += R"(<table width="100%" style="page-break-after: always">)" +
                  rows.mid(first, rowsPerPage).join("") + "</table>";
    }
    const QString title = xml::text(ScoXmlManager::document()->select_node("//title/course").node());
    return page.arg(title.toHtmlEscaped(), m_lesson, m_level, tables, keywordTable(), miniExplanationList());
}

QByteArray PrintedWorkbook::pdf() const {
    QTextDocument document;
    // The names equal the "src" values in the markup, so the document finds the images without
    // reading files.
    for (const auto& [ident, picture] : m_pictures.toStdMap())
        document.addResource(QTextDocument::ImageResource, pictureName(m_lesson, ident), picture);
    document.setHtml(html());

    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QPdfWriter writer(&file);
    writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
    // At 96 dpi a pixel of the markup is a pixel of the page. A4 less two margins of 14 mm is 182
    // mm, about 688 pixels, so the 324 pixel cell takes nearly half. Resolution, size and margins
    // must be set before width() and height() are read.
    writer.setResolution(96);
    writer.setPageSize(QPageSize::A4);
    writer.setPageMargins({14, 14, 14, 14}, QPageLayout::Millimeter);
    // With a page size set, print() keeps this layout; otherwise it would add margins and page
    // numbers of its own.
    document.setPageSize(QSizeF(writer.width(), writer.height()));
    document.print(&writer);
    return file.data();
}

QString PrintedWorkbook::sceneRow(xml::Node scene, int number) const {
    const QString ident = xml::attribute(scene, "ident");
    QString side = panelText(xml::child(scene, "panel"));
    // A picture replaces the panel's text. The cell's 324 pixels leave room for its 300 and the
    // padding.
    if (m_pictures.contains(ident))
        side = QString(R"(<img src="%1" width="300" height="225">)").arg(pictureName(m_lesson, ident));
    // A scene with neither panel text nor picture is left out, even if it has narration.
    if (side.isEmpty())
        return {};
    const QString title = xml::text(xml::child(xml::child(scene, "animation"), "animationtitle"));
    const QString main =
        QString("<p><b>シーン %1　%2</b></p><p>%3</p>")
            .arg(QString::number(number), title.toHtmlEscaped(), richText(narrationOf(scene), {}));
    return row(side, main, 324);
}

QString PrintedWorkbook::keywordTable() const {
    QString rows;
    // Unlike the mini explanations, the keywords keep their heading when the level has none.
    for (const Keyword& keyword : listedAt(m_level, keywordsOf(ScoXmlManager::kwstringNode())))
        rows += row("<b>" + keyword.keyword.toHtmlEscaped() + "</b>", richText(keyword.description, {}), 150);
    return R"(<h2>キーワード解説</h2><table width="100%">)" + rows + "</table>";
}

QString PrintedWorkbook::miniExplanationList() const {
    QString items;
    for (const miniexpObj& item : miniExplanationsAt(m_level, ScoXmlManager::miniexplanationItemNodes()))
        items += "<li>" + item.name.toHtmlEscaped() + "</li>";
    return items.isEmpty() ? items : "<h2>ミニ解説</h2><ul>" + items + "</ul>";
}

}  // namespace kalvo
