#pragma once

#include <optional>

#include "site/Exchange.h"

namespace kalvo::site {

// The content server: the files of a course folder, and those put in their place.
class ContentFiles {
public:
    static constexpr char basePath[] = "/ver100/";

    explicit ContentFiles(QString folder) : m_folder(std::move(folder)) {}

    // Without bytes the file is missing.
    void replace(const QString& path, std::optional<QByteArray> bytes);
    Response answer(const Request& request) const;

private:
    std::optional<QByteArray> read(const QString& path) const;

    QString m_folder;
    QMap<QString, std::optional<QByteArray>> m_replaced;
};

// The media type of a file, by the ending of its name.
QByteArray contentTypeOf(const QString& path);

}  // namespace kalvo::site
