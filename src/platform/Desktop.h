#pragma once

#include <QObject>
#include <QUrl>
#include <functional>

#include "platform/Result.h"
#include "platform/Service.h"

namespace kalvo {

// What the app asks of the system around it: its browser and its save dialog.
class Desktop : public QObject, public Service<Desktop> {
    Q_OBJECT
    // The name of the chosen file while the user is asked whether to replace it; empty otherwise.
    Q_PROPERTY(QString fileToReplace READ fileToReplace NOTIFY fileToReplaceChanged)
public:
    using SaveCallback = std::function<Status(const QString& path)>;

    static Desktop& standard();

    // Opens the address in the system browser.
    virtual void openUrl(const QUrl& url);
    // Lets the user choose where to save a file, and saves it there. When saving fails, the main
    // window tells them so. Nothing is called when they cancel, or once the owner is gone.
    virtual void askSavePath(const QString& suggestedName, QObject* owner, SaveCallback save);

    // The main window shows the dialog on savePathAsked() and answers with what it chose, in the
    // folder that it showed last. A name without an extension gets the suggested name's. A file that
    // is already there stays untouched until the user answers replaceAsked(): replaceFile() saves over
    // it, and keepFile() leaves it, for the dialog to show that name again.
    Q_INVOKABLE void chooseSavePath(const QUrl& file, const QUrl& folder);
    Q_INVOKABLE void replaceFile();
    Q_INVOKABLE void keepFile();
    QString fileToReplace() const;

signals:
    void savePathAsked(const QUrl& suggestedFile);
    void savePathChosen(const QString& path);
    void saveFailed(const QString& path);
    void replaceAsked(const QUrl& file);
    void fileToReplaceChanged();

protected:
    // Where the save dialog opens.
    virtual QString saveFolder() const;

private:
    void setPathToReplace(const QString& path);

    QMetaObject::Connection m_openQuestion;
    QString m_extension;
    QString m_pathToReplace;
};

}  // namespace kalvo
