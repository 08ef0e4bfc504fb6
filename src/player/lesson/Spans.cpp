#include "player/lesson/Spans.h"

namespace kalvo {
namespace {

struct Format {
    const char* className;
    int SpanSizes::*size;
    const char* color;
};

constexpr Format formats[] = {
    {"title1", &SpanSizes::fontSize_title1, "#0000ff"},
    {"default1", &SpanSizes::fontSize_default1, "#000000"},
    {"super", &SpanSizes::fontSize_super, "#000000"},
    {"sub", &SpanSizes::fontSize_sub, "#000000"},
    {"plus", &SpanSizes::fontSize_plus, "#000000"},
    {"overline", &SpanSizes::fontSize_overline, "#ff0000"},
};

QString shown(const Span& span) {
    return span.className == "super" ? "の" + span.text + "乗" : span.text;
}

QString styleOf(const Span& span, const SpanSizes& sizes, double scale) {
    for (const Format& format : formats) {
        if (span.className == format.className)
            return QString("font-size:%1px;color:%2")
                .arg(qRound(sizes.*format.size * scale))
                .arg(format.color);
    }
    return {};
}

}  // namespace

Spans spansOf(xml::Node parent) {
    Spans spans;
    for (xml::Node span : xml::children(parent, "span"))
        spans.append(Span{xml::text(span), xml::attribute(span, "class")});
    return spans;
}

Spans narrationOf(xml::Node scene) {
    Spans spans;
    bool isFirst = true;
    for (xml::Node cut : xml::children(xml::child(scene, "langtext"), "cut")) {
        if (!std::exchange(isFirst, false))
            spans.append(Span{"\n", {}});
        spans += spansOf(cut);
    }
    return spans;
}

QString joinedText(const Spans& spans) {
    QString text;
    for (const Span& span : spans)
        text += span.text;
    return text;
}

QString shownText(const Spans& spans) {
    QString text;
    for (const Span& span : spans)
        text += shown(span);
    return text;
}

QString richText(const Spans& spans, const SpanSizes& sizes, double scale) {
    QString html;
    for (const Span& span : spans) {
        html += QString("<span style=\"white-space:pre-wrap;%1\">%2</span>")
                    .arg(styleOf(span, sizes, scale), shown(span).toHtmlEscaped().replace('\n', "<br>"));
    }
    return html;
}

}  // namespace kalvo
