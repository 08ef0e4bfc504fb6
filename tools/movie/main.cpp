// kalvo-movie: inspects, renders and writes movie files. A tool for us, not part of the app.

#include <QCoreApplication>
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
    {"build", "SOURCE -o OUT.swf [--set NAME=VALUE]...", true, kalvo::buildCommand},
};

int showUsage() {
    for (const Command& command : commands)
        std::fprintf(stderr, "usage: kalvo-movie %s %s\n", command.name, command.usage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QCommandLineParser options;
    options.addOptions({
        {{"o", "output"}, "The file to write.", "file"},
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
