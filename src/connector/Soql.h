#pragma once

#include <QString>

namespace kalvo {

// The value as a string literal of the CRM's query language, quotes included. Every value that is
// joined into a query goes through this.
QString soqlQuoted(const QString& value);

}  // namespace kalvo
