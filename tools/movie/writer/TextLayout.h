#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

namespace kalvo::writer {

struct TextStyle {
    double size = 16;
    QColor color;
    bool bold = false;
    double leading = 1.4;  // line distance over text size
    double width = 0;      // wrap here; 0: never
    QPointF anchor;        // the point of the block that lies at the origin, 0 to 1 each way
};

struct Letter {
    QChar character;
    QColor color;
    double size;
    double advance;
    QPointF position;  // on its baseline
};

struct TextLayout {
    std::vector<Letter> letters;
    QRectF bounds;
};

// Sets a text with its `_{sub}`, `^{super}` and `{colour:words}` marks, breaking lines by the
// Japanese rules.
TextLayout layOutText(const QString& text, const TextStyle& style,
                      const std::function<QColor(const QString&)>& colorNamed);

}  // namespace kalvo::writer
