/*
 * Builds the portal's markup from small pieces that nest: buttons go into rows and cards, rows and
 * tables into cards, and document() wraps the result in a full page. No state is kept between
 * calls. A finished piece has to be handed on as markup, because escaping it a second time would
 * show its tags as text.
 */
#include "site/portal/Html.h"

namespace kalvo::site::html {
namespace {

// Puts each text, escaped, into an element named by tag, so the same loop serves heading and data
// lines.
QString cells(const QString& tag, const QStringList& texts) {
    QString html;
    for (const QString& text : texts)
        html += QString("<%1>%2</%1>").arg(tag, text.toHtmlEscaped());
    return "<tr>" + html + "</tr>\n";
}

}  // namespace

QString button(const QString& id, const QString& caption, const Handoff::Call& call, bool isMain) {
    // One arg() call with several strings fills the places in a single pass, so a "%1" inside a
    // caption stays as it is.
    return QString(R"(<button id="%1" class="%2" data-call="%3" data-argument="%4">%5</button>)")
        .arg(id.toHtmlEscaped(), isMain ? "main" : "", call.callback, call.argument.toHtmlEscaped(),
             caption.toHtmlEscaped());
}

QString row(const QString& badge, const QString& title, const QString& summary, const QString& buttonsHtml) {
    return QString(
               R"(<div class="row"><span class="badge">%1</span><div class="about"><h3>%2</h3><p>%3</p></div>)"
               R"(<div class="buttons">%4</div></div>)")
        .arg(badge.toHtmlEscaped(), title.toHtmlEscaped(), summary.toHtmlEscaped(), buttonsHtml);
}

QString card(const QString& title, const QString& html, const QString& buttonsHtml) {
    return QString(R"(<section><div class="title"><h2>%1</h2>%2</div>%3</section>)")
        .arg(title.toHtmlEscaped(), buttonsHtml, html);
}

QString table(const QStringList& headings, const QList<QStringList>& rows, const QString& whenEmpty) {
    // With no rows the headings are dropped too, and only the note is left.
    if (rows.isEmpty())
        return R"(<p class="note">)" + whenEmpty.toHtmlEscaped() + "</p>";
    QString html = cells("th", headings);
    for (const QStringList& row : rows)
        html += cells("td", row);
    return R"(<div class="table"><table>)" + html + "</table></div>";
}

QString document(const QString& title, const QString& headerHtml, const QString& mainHtml) {
    return QString(R"(<!DOCTYPE html>
<html lang="ja">
<meta charset="UTF-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>%1 | Kalvo</title>
<link rel="icon" href="data:,">
<link rel="stylesheet" href="/Kalvo/resource/portal.css">
<script src="/Kalvo/resource/bridge.js" defer></script>
<script src="/Kalvo/resource/portal.js" defer></script>
<header><div class="brand"><img src="/Kalvo/resource/logo.svg" alt="">Kalvo<small>学習ポータル</small></div>%2</header>
<main>%3</main>
<footer>練習用サイトです。受講者と記録はすべて架空のもので、終了すると消えます。</footer>
</html>
)")
        .arg(title.toHtmlEscaped(), headerHtml, mainHtml);
}

}  // namespace kalvo::site::html
