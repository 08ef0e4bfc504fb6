#include "site/ContentFiles.h"

#include <QDir>
#include <QRegularExpression>

namespace kalvo::site {
namespace {

QString cleaned(const QString& path) {
    return QDir::cleanPath('/' + path);
}

// Video players ask for parts of a file when they seek.
void cutToRange(Response& response, const QByteArray& rangeHeader) {
    static const QRegularExpression form(R"(^bytes=(\d+)-(\d*)$)");
    const auto range = form.match(rangeHeader);
    if (!range.hasMatch())
        return;
    const qsizetype size = response.body.size();
    const qsizetype first = range.captured(1).toLongLong();
    const qsizetype last =
        range.captured(2).isEmpty() ? size - 1 : qMin(size - 1, range.captured(2).toLongLong());
    if (first > last) {
        response = {.status = 416};
        return;
    }
    response.status = 206;
    response.headers["Content-Range"] = QString("bytes %1-%2/%3").arg(first).arg(last).arg(size).toUtf8();
    response.body = response.body.mid(first, last - first + 1);
}

}  // namespace

void ContentFiles::replace(const QString& path, std::optional<QByteArray> bytes) {
    m_replaced[cleaned(path)] = std::move(bytes);
}

std::optional<QByteArray> ContentFiles::read(const QString& path) const {
    if (m_replaced.contains(path))
        return m_replaced[path];
    QFile file(m_folder + path);
    if (path.split('/').contains("..") || !file.open(QFile::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

Response ContentFiles::answer(const Request& request) const {
    const QString path = cleaned(request.path.mid(qsizetype(qstrlen(basePath))));
    const auto bytes = read(path);
    if (!bytes)
        return {.status = 404, .body = "Not found"};
    Response response{
        .contentType = contentTypeOf(path), .body = *bytes, .headers = {{"Accept-Ranges", "bytes"}}};
    cutToRange(response, request.headers.value("range"));
    return response;
}

QByteArray contentTypeOf(const QString& path) {
    static const QMap<QString, QByteArray> types = {
        {"htm", "text/html; charset=UTF-8"},
        {"html", "text/html; charset=UTF-8"},
        {"css", "text/css; charset=UTF-8"},
        {"js", "text/javascript; charset=UTF-8"},
        {"txt", "text/plain; charset=UTF-8"},
        {"xml", "text/xml"},
        {"xsl", "text/xml"},
        {"json", "application/json"},
        {"pdf", "application/pdf"},
        {"svg", "image/svg+xml"},
        {"png", "image/png"},
        {"jpg", "image/jpeg"},
        {"mp3", "audio/mpeg"},
        {"flv", "video/x-flv"},
    };
    return types.value(path.section('.', -1), "application/octet-stream");
}

}  // namespace kalvo::site
