#include "movie/text/StyledText.h"

#include <QHash>
#include <QRegularExpression>

namespace kalvo {
namespace {

QString withPlainLineEnds(QString text) {
    return text.replace("\r\n", "\n").replace('\r', '\n');
}

QString withoutEntities(const QString& text) {
    static const QRegularExpression entity(
        R"(&(?:#(\d{1,7})|#x([0-9a-fA-F]{1,6})|(lt|gt|amp|quot|apos|nbsp));)");
    static const QHash<QString, char32_t> named = {{"lt", '<'},   {"gt", '>'},    {"amp", '&'},
                                                   {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xa0}};
    QString plain;
    qsizetype done = 0;
    for (const auto& match : entity.globalMatch(text)) {
        const char32_t character = match.hasCaptured(1)   ? match.captured(1).toUInt()
                                   : match.hasCaptured(2) ? match.captured(2).toUInt(nullptr, 16)
                                                          : named[match.captured(3)];
        plain += text.mid(done, match.capturedStart() - done) + QString::fromUcs4(&character, 1);
        done = match.capturedEnd();
    }
    return plain + text.mid(done);
}

void applyAttribute(TextStyle& style, const QString& name, const QString& value) {
    if (name == "face") {
        style.fontName = value;
    } else if (name == "size") {
        const bool isRelative = value.startsWith('+') || value.startsWith('-');
        style.size = qBound(1.0, value.toDouble() + (isRelative ? style.size : 0), 1000.0);
    } else if (name == "color") {
        style.color = QColor::fromRgb(value.mid(1).toUInt(nullptr, 16));
    } else if (name == "letterspacing") {
        style.letterSpacing = qBound(-1000.0, value.toDouble(), 1000.0);
    } else if (name == "align") {
        const QString side = value.toLower();
        style.align = side == "center" ? Qt::AlignHCenter : side == "right" ? Qt::AlignRight : Qt::AlignLeft;
    }
}

TextStyle styleInside(TextStyle style, const QString& tag, const QString& attributes) {
    static const QRegularExpression attribute(R"(\b(\w++)\s*+=\s*+(?|"([^"]*+)\"|'([^']*+)'|(\S++)))");
    style.bold |= tag == "b";
    style.italic |= tag == "i";
    style.underline |= tag == "u";
    for (const auto& match : attribute.globalMatch(attributes))
        applyAttribute(style, match.captured(1).toLower(), match.captured(2));
    return style;
}

}  // namespace

StyledText plainText(QString text, const TextStyle& style) {
    return {{withPlainLineEnds(std::move(text)), style}};
}

StyledText readHtml(const QString& html, const TextStyle& style) {
    static const QRegularExpression token(R"(<(/?)(\w++)([^<>]*+)>|[^<]++|<)");
    static const QStringList styling = {"p", "li", "font", "b", "i", "u"};

    StyledText text;
    std::vector<TextStyle> open = {style};
    bool endsWithParagraph = false;
    for (const auto& match : token.globalMatch(html)) {
        const QString tag = match.captured(2).toLower();
        const bool closes = match.capturedLength(1) > 0;
        if (tag.isEmpty() || tag == "br" || tag == "sbr") {
            text.push_back(
                {tag.isEmpty() ? withPlainLineEnds(withoutEntities(match.captured())) : "\n", open.back()});
            endsWithParagraph = false;
        } else if (styling.contains(tag) && !closes) {
            open.push_back(styleInside(open.back(), tag, match.captured(3)));
            if (tag == "li")
                text.push_back({"・", open.back()});
        } else if (styling.contains(tag) && open.size() > 1) {
            if (tag == "p" || tag == "li") {
                text.push_back({"\n", open.back()});
                endsWithParagraph = true;
            }
            open.pop_back();
        }
    }
    if (endsWithParagraph && text.back().text == "\n")
        text.pop_back();
    return text;
}

QString withoutStyles(const StyledText& text) {
    QString plain;
    for (const TextSpan& span : text)
        plain += span.text;
    return plain;
}

}  // namespace kalvo
