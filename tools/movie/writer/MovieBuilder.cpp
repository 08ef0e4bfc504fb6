/*
 * Turns source text into movie bytes by running a fresh interpreter for each call, so nothing
 * carries over between builds. A SourceError becomes an Error result in interpret(), and
 * mainMovie() then picks the one movie that single-movie callers want.
 */
#include "writer/MovieBuilder.h"

#include "platform/Files.h"
#include "writer/Interpreter.h"

namespace kalvo {

namespace {

using Movies = QMap<QString, QByteArray>;

Result<Movies> interpret(const QString& text, const QString& fileName, const MovieVariables& variables) {
    try {
        return writer::Interpreter(KALVO_MOVIE_LIBRARY).build(text, fileName, variables);
    } catch (const writer::SourceError& error) {
        // An error raised outside a statement has no place, so the file name stands in for it.
        return Error{(error.place.isEmpty() ? fileName : error.place) + ": " + error.message};
    }
}

Result<QByteArray> mainMovie(const Result<Movies>& movies) {
    if (!movies)
        return movies.error();
    // This happens only if the source has movie blocks and draws nothing else; an empty source
    // still has a main movie.
    if (!movies->contains({}))
        return Error{"the source draws nothing outside its movie blocks"};
    return movies->value({});
}

}  // namespace

Result<Movies> buildMovies(const QString& sourcePath, const MovieVariables& variables) {
    const Result<QByteArray> text = Files::standard().read(sourcePath);
    if (!text)
        return text.error();
    return interpret(QString::fromUtf8(*text), sourcePath, variables);
}

Result<QByteArray> buildMovie(const QString& sourcePath, const MovieVariables& variables) {
    return mainMovie(buildMovies(sourcePath, variables));
}

Result<QByteArray> buildMovieFromText(const QString& source, const MovieVariables& variables) {
    return mainMovie(interpret(source, "source", variables));
}

}  // namespace kalvo
