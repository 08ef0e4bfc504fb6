#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QSurfaceFormat>
#include <cstdio>

#include "app/Application.h"
#include "app/JapaneseQtTexts.h"
#include "platform/Http.h"

int main(int argc, char** argv) {
    using namespace kalvo;

    // Vector artwork needs multisampling for smooth edges.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSamples(4);
    QSurfaceFormat::setDefaultFormat(format);
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
    QtWebEngineQuick::initialize();
    QGuiApplication qtApplication(argc, argv);
    JapaneseQtTexts qtTexts;

    QCommandLineParser commandLine;
    commandLine.setApplicationDescription("Kalvo, e-learning for telecommunications line installers");
    commandLine.addHelpOption();
    commandLine.addOption({"config", "Read the settings from the INI file <file>.", "file"});
    commandLine.process(qtApplication);

    const auto settings =
        commandLine.isSet("config") ? Settings::read(commandLine.value("config")) : Settings{};
    if (!settings) {
        std::fprintf(stderr, "kalvo: %s\n", qUtf8Printable(settings.error().message));
        return 2;
    }
    int status = 1;
    {
        const Application application(*settings, DeviceFacts::ofThisDevice(), {1024, 768});
        if (application.window())
            status = QGuiApplication::exec();
    }
    Http::closeDown();
    return status;
}
