#include "platform/Trace.h"

#include <QLoggingCategory>

namespace kalvo {

Q_LOGGING_CATEGORY(traceCategory, "kalvo", QtInfoMsg)

void traceLine(const QString& line) {
    qCDebug(traceCategory).noquote() << line;
}

}  // namespace kalvo
