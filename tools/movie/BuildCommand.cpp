#include <QDir>

#include "ToolCommands.h"
#include "platform/Files.h"
#include "writer/MovieBuilder.h"

namespace kalvo {

Status buildCommand(const QString& source, const QCommandLineParser& options) {
    MovieVariables variables;
    for (const QString& setting : options.values("set"))
        variables[setting.section('=', 0, 0)] = setting.section('=', 1);
    const auto movies = buildMovies(source, variables);
    if (!movies)
        return movies.error();

    const QFileInfo output(options.value("output"));
    for (const auto& [name, bytes] : movies->toStdMap()) {
        const QString path = name.isEmpty() ? output.filePath() : output.dir().filePath(name);
        // An unchanged file keeps its time, so that the build does not redo what is made from it.
        if (const auto present = Files::standard().read(path); present && *present == bytes)
            continue;
        if (const Status written = Files::standard().write(path, bytes); !written)
            return written;
    }
    return Done{};
}

}  // namespace kalvo
