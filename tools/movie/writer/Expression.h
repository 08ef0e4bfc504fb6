#pragma once

#include "writer/Scope.h"

namespace kalvo::writer {

// The value of a word: its variables put in and its arithmetic worked out. All values are texts.
QString valueOf(const Word& word, const Scope& scope);

double toNumber(const QString& value);
bool isTrue(const QString& value);

}  // namespace kalvo::writer
