#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include "platform/Files.h"
#include "site/Site.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "The practice site: portal, CRM and content server on loopback. Prints its address once it listens.");
    parser.addHelpOption();
    parser.addOption({"port", "The port to listen on; a free one by default.", "port", "0"});
    parser.addOption({"write-config", "Write the app's settings for this site to <file>.", "file"});
    parser.addOption({"local-menu", "Make those settings start the app on the course menu."});
    parser.addPositionalArgument("course", "The folder to serve under /ver100.");
    parser.process(application);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    const kalvo::site::Site site(parser.positionalArguments().first(), parser.value("port").toUShort());
    if (!site.isListening()) {
        QTextStream(stderr) << "Cannot listen on port " << parser.value("port") << Qt::endl;
        return 1;
    }
    if (parser.isSet("write-config")) {
        const kalvo::Status written = kalvo::Files::instance().write(
            parser.value("write-config"), site.appSettings(parser.isSet("local-menu")));
        if (!written) {
            QTextStream(stderr) << written.error().message << Qt::endl;
            return 1;
        }
    }
    QTextStream(stdout) << site.origin() << Qt::endl;
    return application.exec();
}
