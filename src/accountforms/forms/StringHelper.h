#pragma once

#include <QString>

// Text operations of the forms. Of `ch` only the first character counts, and an empty one removes nothing.
namespace kalvo::StringHelper {

// An empty `find` puts the replacement between every two characters.
QString replace(QString text, const QString& find, const QString& replacement);
QString trim(const QString& text, const QString& ch = " ");
QString trimFront(QString text, const QString& ch);
QString trimBack(QString text, const QString& ch);
QString stringToCharacter(const QString& text);

}  // namespace kalvo::StringHelper
