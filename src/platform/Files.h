#pragma once

#include <QByteArray>

#include "platform/Result.h"
#include "platform/Service.h"

namespace kalvo {

// The app's two folders, and reading and writing whole files.
class Files : public Service<Files> {
public:
    Files(QString installFolder, QString storageFolder);

    static Files& standard();

    // A path below the read-only install folder, which "app:/" addresses name.
    QString installPath(const QString& relativePath) const;
    // A path below the app's private storage.
    QString storagePath(const QString& relativePath) const;

    Result<QByteArray> read(const QString& path) const;
    // Writes the file whole or leaves it as it was, making the folders on the way.
    virtual Status write(const QString& path, const QByteArray& bytes);
    // Copies every file below `from` that differs from its copy. Goes on after a failure and
    // reports the first. Deletes nothing.
    Status copyTree(const QString& from, const QString& to);

private:
    QString m_installFolder;
    QString m_storageFolder;
};

// Whether a name from outside can be joined to a folder without leading out of it.
bool isBareFileName(const QString& name);

}  // namespace kalvo
