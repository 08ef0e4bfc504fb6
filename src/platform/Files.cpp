#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>

namespace kalvo {

Files::Files(QString installFolder, QString storageFolder)
    : m_installFolder(std::move(installFolder)), m_storageFolder(std::move(storageFolder)) {}

Files& Files::standard() {
    static Files files(QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/kalvo"),
                       QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return files;
}

QString Files::installPath(const QString& relativePath) const {
    return QDir::cleanPath(m_installFolder + '/' + relativePath);
}

QString Files::storagePath(const QString& relativePath) const {
    return QDir::cleanPath(m_storageFolder + '/' + relativePath);
}

Result<QByteArray> Files::read(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Error{path + ": " + file.errorString()};
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return Error{path + ": " + file.errorString()};
    return bytes;
}

Status Files::write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return Error{path + ": " + file.errorString()};
    return Done{};
}

Status Files::copyTree(const QString& from, const QString& to) {
    const QDir source(from);
    if (!source.exists())
        return Error{from + ": no such folder"};

    const auto copyFile = [this](const QString& original, const QString& copy) -> Status {
        const auto bytes = read(original);
        if (!bytes)
            return bytes.error();
        if (const auto stored = read(copy); stored && *stored == *bytes)
            return Done{};
        return write(copy, *bytes);
    };

    Status outcome = Done{};
    const auto everything = QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot;
    for (const QFileInfo& entry : source.entryInfoList(everything, QDir::DirsLast | QDir::Name)) {
        const QString target = to + '/' + entry.fileName();
        Status copied =
            entry.isDir() ? copyTree(entry.filePath(), target) : copyFile(entry.filePath(), target);
        if (outcome && !copied)
            outcome = std::move(copied);
    }
    return outcome;
}

bool isBareFileName(const QString& name) {
    const auto isForbidden = [](QChar c) { return c == '/' || c == '\\' || c == ':' || c < ' '; };
    return !name.isEmpty() && name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

}  // namespace kalvo
