#include "platform/Desktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/Http.h"
#include "platform/Trace.h"

namespace kalvo {

namespace {

QString chosenPath(const QUrl& file, const QUrl& folder) {
    if (file.isLocalFile())
        return file.toLocalFile();
    // Qt's own dialog gives a typed name as a bare path: the folder's, "/" and the name, which may
    // itself be a path.
    const QString typed = QUrl::fromPercentEncoding(file.toString(QUrl::FullyEncoded).toUtf8());
    const QString folderPath = folder.toLocalFile();
    const bool isInFolder = !folderPath.isEmpty() && typed.startsWith(folderPath + '/');
    const QString name = isInFolder ? typed.sliced(folderPath.size() + 1) : typed;
    return QDir::cleanPath(QDir(folderPath).absoluteFilePath(name));
}

}  // namespace

Desktop& Desktop::standard() {
    static Desktop desktop;
    return desktop;
}

void Desktop::openUrl(const QUrl& url) {
    if (!QDesktopServices::openUrl(resolveAppAddress(url)))
        trace("The system could not open", url);
}

void Desktop::askSavePath(const QString& suggestedName, QObject* owner, SaveCallback save) {
    disconnect(m_openQuestion);
    setPathToReplace({});
    m_extension = QFileInfo(suggestedName).suffix();
    const auto saveThere = [this, save = std::move(save)](const QString& path) {
        if (const Status saved = save(path); !saved) {
            trace("Could not save", path, ":", saved.error().message);
            emit saveFailed(path);
        }
    };
    m_openQuestion = connect(this, &Desktop::savePathChosen, owner, saveThere, Qt::SingleShotConnection);
    emit savePathAsked(QUrl::fromLocalFile(QDir(saveFolder()).filePath(suggestedName)));
}

QString Desktop::saveFolder() const {
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    return (documents.exists() ? documents : QDir::home()).path();
}

void Desktop::chooseSavePath(const QUrl& file, const QUrl& folder) {
    QString path = chosenPath(file, folder);
    if (QFileInfo(path).suffix().isEmpty() && !m_extension.isEmpty())
        path += '.' + m_extension;
    if (QFileInfo(path).isFile()) {
        setPathToReplace(path);
        return emit replaceAsked(QUrl::fromLocalFile(path));
    }
    emit savePathChosen(path);
}

void Desktop::replaceFile() {
    if (const QString path = m_pathToReplace; !path.isEmpty()) {
        setPathToReplace({});
        emit savePathChosen(path);
    }
}

void Desktop::keepFile() {
    setPathToReplace({});
}

QString Desktop::fileToReplace() const {
    return QFileInfo(m_pathToReplace).fileName();
}

void Desktop::setPathToReplace(const QString& path) {
    if (path != m_pathToReplace) {
        m_pathToReplace = path;
        emit fileToReplaceChanged();
    }
}

}  // namespace kalvo
