#include "support/driver/WarningWatch.h"

#include "support/Test.h"

namespace kalvo::test {
namespace {

QtMessageHandler previousHandler = nullptr;

void failOnQmlWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // The web engine's module says this of its own types whenever it is imported.
    if (message.startsWith("QWebEngine") && message.contains("is neither a QObject"))
        return;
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
