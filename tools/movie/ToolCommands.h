#pragma once

#include <QCommandLineParser>

#include "platform/Result.h"

namespace kalvo {

// The commands of kalvo-movie. Each gets its one input file and the parsed options.

Status infoCommand(const QString& path, const QCommandLineParser& options);
Status renderCommand(const QString& path, const QCommandLineParser& options);
// Every frame in turn as one stream of pictures, for a video encoder.
Status framesCommand(const QString& path, const QCommandLineParser& options);
Status soundCommand(const QString& path, const QCommandLineParser& options);
Status buildCommand(const QString& source, const QCommandLineParser& options);

}  // namespace kalvo
