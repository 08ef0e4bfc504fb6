#include "accountforms/forms/StringHelper.h"

#include <QStringList>

namespace kalvo::StringHelper {

QString replace(QString text, const QString& find, const QString& replacement) {
    return find.isEmpty() ? text.split("", Qt::SkipEmptyParts).join(replacement)
                          : text.replace(find, replacement);
}

QString trim(const QString& text, const QString& ch) {
    return trimBack(trimFront(text, ch), ch);
}

QString trimFront(QString text, const QString& ch) {
    while (!ch.isEmpty() && text.startsWith(stringToCharacter(ch)))
        text.remove(0, 1);
    return text;
}

QString trimBack(QString text, const QString& ch) {
    while (!ch.isEmpty() && text.endsWith(stringToCharacter(ch)))
        text.chop(1);
    return text;
}

QString stringToCharacter(const QString& text) {
    return text.left(1);
}

}  // namespace kalvo::StringHelper
