/*
 * Escapes a value and puts it in single quotes for use in a query.
 */
#include "connector/Soql.h"

namespace kalvo {

QString soqlQuoted(const QString& value) {
    QString escaped = value;
    // Backslashes go first, or those added for the other characters would be doubled.
    escaped.replace('\\', "\\\\").replace('\'', "\\'").replace('\n', "\\n").replace('\r', "\\r");
    return '\'' + escaped + '\'';
}

}  // namespace kalvo
