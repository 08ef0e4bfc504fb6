#include "support/driver/WarningWatch.h"

#include "support/Test.h"

namespace kalvo::test {
namespace {

QtMessageHandler previousHandler = nullptr;

void failOnQmlWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool isWarning = type == QtWarningMsg || type == QtCriticalMsg;
    const bool isFromQml = message.contains("qrc:/") || message.contains("QQml") ||
                           message.contains("QML ") || QByteArray(context.file).startsWith("qrc:/");
    if (isWarning && isFromQml)
        ADD_FAILURE() << "QML warning: " << message;
    else
        previousHandler(type, context, message);
}

}  // namespace

WarningWatch::WarningWatch() {
    previousHandler = qInstallMessageHandler(failOnQmlWarning);
}

WarningWatch::~WarningWatch() {
    qInstallMessageHandler(previousHandler);
}

}  // namespace kalvo::test
