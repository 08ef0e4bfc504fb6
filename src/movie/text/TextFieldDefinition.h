#pragma once

#include <QRectF>

#include "movie/format/Record.h"
#include "movie/text/StyledText.h"

namespace kalvo {

class Library;

// A text field as its author set it up.
struct TextFieldDefinition {
    static TextFieldDefinition read(const Record& record, Library& library);

    // On the scale of ClipDefinition::weight.
    qint64 weight() const { return 100 + 4 * text.size(); }

    QRectF box;
    QString text;
    TextStyle style;
    bool isHtml = false;
    bool wraps = false;
    bool hasBorder = false;
    bool growsWithText = false;
    bool usesMovieFonts = false;
    qreal leftMargin = 0;
    qreal rightMargin = 0;
    qreal indent = 0;
    qreal leading = 0;
};

}  // namespace kalvo
