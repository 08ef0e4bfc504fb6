// kalvo-movie: inspects, renders and writes movie files. A tool for us, not part of the app.

#include <QGuiApplication>
#include <QLoggingCategory>
#include <cstdio>

#include "ToolCommands.h"

namespace {

struct Command {
    const char* name;
    const char* usage;
    bool needsOutput;
    kalvo::Status (*run)(const QString& input, const QCommandLineParser& options);
};

const Command commands[] = {
    {"info", "FILE", false, kalvo::infoCommand},
    {"render", "FILE [--frame N] [--scale S] -o OUT.png", true, kalvo::renderCommand},
    {"frames", "FILE -o OUT.ppm", true, kalvo::framesCommand},
    {"sound", "FILE -o OUT.wav", true, kalvo::soundCommand},
    {"build", "SOURCE -o OUT.swf [--set NAME=VALUE]...", true, kalvo::buildCommand},
};

int showUsage() {
    for (const Command& command : commands)
        std::fprintf(stderr, "usage: kalvo-movie %s %s\n", command.name, command.usage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Fonts need an application with a screen, but any screen will do.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    // A failure is reported in one line of our own.
    QLoggingCategory::setFilterRules("*.warning=false");
    const QGuiApplication application(argc, argv);
    QCommandLineParser options;
    options.addOptions({
        {{"o", "output"}, "The file to write.", "file"},
        {"frame", "The frame to draw: its number or its label.", "frame", "1"},
        {"scale", "How far to enlarge the stage.", "factor", "1"},
        {"set", "A variable of the source.", "name=value"},
    });
    if (!options.parse(application.arguments()) || options.positionalArguments().size() != 2)
        return showUsage();

    const QStringList words = options.positionalArguments();
    for (const Command& command : commands) {
        if (words[0] != command.name || command.needsOutput != options.isSet("output"))
            continue;
        const kalvo::Status status = command.run(words[1], options);
        if (!status)
            std::fprintf(stderr, "%s\n", qUtf8Printable(status.error().message));
        return status ? 0 : 1;
    }
    return showUsage();
}
