#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <functional>

#include "platform/Result.h"
#include "platform/Service.h"

namespace kalvo {

// What the app asks of the system around it: its browser and its save dialog.
class Desktop : public QObject, public Service<Desktop> {
    Q_OBJECT
    // Whether the system has a save dialog of its own. Where it has none, the app draws one.
    Q_PROPERTY(bool hasSaveDialog READ hasSaveDialog CONSTANT)
    // Which files the dialog lists beside the folders: those of the suggested name's extension.
    Q_PROPERTY(QStringList saveNameFilters READ saveNameFilters NOTIFY savePathAsked)
    // The name of the chosen file while the user is asked whether to replace it; empty otherwise.
    Q_PROPERTY(QString fileToReplace READ fileToReplace NOTIFY fileToReplaceChanged)
public:
    using SaveCallback = std::function<Status(const QString& path)>;

    static Desktop& standard();

    // Opens the address in the system browser.
    virtual void openUrl(const QUrl& url);
    // Lets the user choose where to save a file, and saves it there. When saving fails, the main
    // window tells them so and lets them choose again. Nothing is called when they cancel, or once
    // the owner is gone.
    virtual void askSavePath(const QString& suggestedName, QObject* owner, SaveCallback save);

    bool hasSaveDialog() const;
    QStringList saveNameFilters() const;
    // The file that a name typed in the folder on show stands for, as savePath() reads it; none where
    // it names no file, and the dialog cannot save.
    Q_INVOKABLE QUrl saveFile(const QUrl& folder, const QString& name) const;
    Q_INVOKABLE bool canSave(const QUrl& folder, const QString& name) const;
    // The folders from the top down to this one, each as {name, folder}.
    Q_INVOKABLE QVariantList foldersDownTo(const QUrl& folder) const;

    // The main window shows a dialog on savePathAsked() and answers with a name typed in the folder
    // on show, or with the file that the system's dialog chose. A file that is already there stays
    // untouched while fileToReplace names it, until the user answers: replaceFile() saves over it,
    // and keepFile() leaves it, for the dialog to go on.
    Q_INVOKABLE void chooseSavePath(const QUrl& folder, const QString& name);
    Q_INVOKABLE void chooseSaveFile(const QUrl& file);
    Q_INVOKABLE void replaceFile();
    Q_INVOKABLE void keepFile();
    Q_INVOKABLE void cancelSave();
    QString fileToReplace() const;

signals:
    void savePathAsked(const QUrl& folder, const QString& suggestedName);
    // Just before the file is written; saveFailed() follows when it could not be.
    void savePathChosen(const QString& path);
    void saveFailed(const QString& path);
    void fileToReplaceChanged();

protected:
    // Where the save dialog opens.
    virtual QString saveFolder() const;

private:
    QString savePath(const QString& folder, const QString& name) const;
    void choose(const QString& path);
    void saveAt(const QString& path);
    void setPathToReplace(const QString& path);

    SaveCallback m_save;
    QPointer<QObject> m_owner;
    QString m_extension;
    QString m_pathToReplace;
};

}  // namespace kalvo
