#pragma once

#include <QList>
#include <QString>

#include "platform/Xml.h"

// Narration and keyword descriptions: pieces of text, each in the format of its class.
namespace kalvo {

struct Span {
    QString text;
    // "title1", "default1", "super", "sub", "plus", "overline"; any other has no format of its own.
    QString className;

    bool operator==(const Span&) const = default;
};
using Spans = QList<Span>;

// Text sizes in pixels, by class.
struct SpanSizes {
    int fontSize_title1 = 15;
    int fontSize_default1 = 13;
    int fontSize_super = 13;
    int fontSize_sub = 11;
    int fontSize_plus = 13;
    int fontSize_overline = 13;
};

// The `span` children of a cut or a description.
Spans spansOf(xml::Node parent);
// The narration of a `scene` element, with a line break between its cuts.
Spans narrationOf(xml::Node scene);

// The texts joined as they are written in the file.
QString joinedText(const Spans& spans);
// The texts joined as they are shown: an exponent reads "の2乗".
QString shownText(const Spans& spans);
// The same in the size and colour of each class, for a Text in the RichText format.
QString richText(const Spans& spans, const SpanSizes& sizes, double scale = 1);

}  // namespace kalvo
