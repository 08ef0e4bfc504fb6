#pragma once

#include <QByteArray>
#include <QHash>
#include <QMap>

#include "platform/Result.h"

namespace kalvo {

// Makes movie files from the source language of docs/movie-sources.md. Errors begin "file:line: ".

using MovieVariables = QHash<QString, QString>;

// Every movie of a source: those of its `movie` blocks by their file names, and what it draws
// outside such blocks under the empty name.
Result<QMap<QString, QByteArray>> buildMovies(const QString& sourcePath,
                                              const MovieVariables& variables = {});

// The movie of a source that has no `movie` blocks.
Result<QByteArray> buildMovie(const QString& sourcePath, const MovieVariables& variables = {});
Result<QByteArray> buildMovieFromText(const QString& source, const MovieVariables& variables = {});

}  // namespace kalvo
