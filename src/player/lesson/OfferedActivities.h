#pragma once

#include <QStringList>

namespace kalvo {

// The names of the overlay's buttons that the held lesson file does not offer to that class.
// A file that says nothing of the law study leaves its button as `hiddenBefore` has it.
QStringList hiddenButtonsFor(const QString& classCode, const QStringList& hiddenBefore);

}  // namespace kalvo
