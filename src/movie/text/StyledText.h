#pragma once

#include <QColor>
#include <QString>
#include <vector>

// The content of a text field.
namespace kalvo {

struct TextStyle {
    QString fontName;
    qreal size = 12;
    QColor color = Qt::black;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Qt::Alignment align = Qt::AlignLeft;
    qreal letterSpacing = 0;
};

struct TextSpan {
    QString text;
    TextStyle style;
};

using StyledText = std::vector<TextSpan>;

// Both turn every kind of line end into "\n".
StyledText plainText(QString text, const TextStyle& style);
StyledText readHtml(const QString& html, const TextStyle& style);

QString withoutStyles(const StyledText& text);

}  // namespace kalvo
