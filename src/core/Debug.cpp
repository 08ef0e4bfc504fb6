#include "core/Debug.h"

#include "core/SharedData.h"
#include "core/SqliteKalvo.h"

namespace kalvo {

void writeDebugLine(const QString& line) {
    traceLine(line);
    if (SharedData::settings().debugSQLite)
        SqliteKalvo::getInstance().insertLog(line);
}

}  // namespace kalvo
