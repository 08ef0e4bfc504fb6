#pragma once

#include "platform/Trace.h"

namespace kalvo {

void writeDebugLine(const QString& line);

// Like trace(), and while debugSQLite is on the line is also stored in the log database.
template <typename... Values>
void doDebug(const Values&... values) {
    writeDebugLine(joinWithBlanks(values...));
}

}  // namespace kalvo
