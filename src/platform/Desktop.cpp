#include "platform/Desktop.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformtheme.h>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/Http.h"
#include "platform/SavePath.h"
#include "platform/Trace.h"

namespace kalvo {

Desktop& Desktop::standard() {
    static Desktop desktop;
    return desktop;
}

void Desktop::openUrl(const QUrl& url) {
    if (!QDesktopServices::openUrl(resolveAppAddress(url)))
        trace("The system could not open", url);
}

void Desktop::askSavePath(const QString& suggestedName, QObject* owner, SaveCallback save) {
    setPathToReplace({});
    m_extension = QFileInfo(suggestedName).suffix();
    m_owner = owner;
    m_save = std::move(save);
    emit savePathAsked(QUrl::fromLocalFile(saveFolder()), suggestedName);
}

QString Desktop::saveFolder() const {
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    return (documents.exists() ? documents : QDir::home()).path();
}

bool Desktop::hasSaveDialog() const {
    // Qt's Quick dialogs ask the same before they fall back to drawing one themselves.
    const QPlatformTheme* theme = QGuiApplicationPrivate::platformTheme();
    return theme && theme->usePlatformNativeDialog(QPlatformTheme::FileDialog) &&
           !QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs);
}

QStringList Desktop::saveNameFilters() const {
    return m_extension.isEmpty() ? QStringList() : QStringList{"*." + m_extension};
}

QUrl Desktop::saveFile(const QUrl& folder, const QString& name) const {
    const QString path = savePath(folder.toLocalFile(), name);
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}

bool Desktop::canSave(const QUrl& folder, const QString& name) const {
    return !savePath(folder.toLocalFile(), name).isEmpty();
}

QString Desktop::savePath(const QString& folder, const QString& name) const {
    return kalvo::savePath(folder, name, m_extension);
}

QVariantList Desktop::foldersDownTo(const QUrl& folder) const {
    QVariantList steps;
    for (const FolderStep& step : kalvo::foldersDownTo(folder.toLocalFile()))
        steps.append(QVariantMap{{"name", step.name}, {"folder", QUrl::fromLocalFile(step.path)}});
    return steps;
}

void Desktop::chooseSavePath(const QUrl& folder, const QString& name) {
    choose(savePath(folder.toLocalFile(), name));
}

void Desktop::chooseSaveFile(const QUrl& file) {
    if (!file.isLocalFile()) {
        trace("The save dialog chose no local file:", file);
        return emit saveFailed(file.toDisplayString());
    }
    choose(savePath({}, file.toLocalFile()));
}

void Desktop::choose(const QString& path) {
    if (path.isEmpty())
        return;
    if (QFileInfo(path).isFile())
        return setPathToReplace(path);
    saveAt(path);
}

void Desktop::saveAt(const QString& path) {
    emit savePathChosen(path);
    if (!m_save || !m_owner)
        return;
    if (const Status saved = m_save(path); !saved) {
        trace("Could not save", path, ":", saved.error().message);
        // The same list may go elsewhere.
        return emit saveFailed(path);
    }
    m_save = {};
}

void Desktop::replaceFile() {
    if (const QString path = m_pathToReplace; !path.isEmpty()) {
        setPathToReplace({});
        saveAt(path);
    }
}

void Desktop::keepFile() {
    setPathToReplace({});
}

void Desktop::cancelSave() {
    setPathToReplace({});
    m_save = {};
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
