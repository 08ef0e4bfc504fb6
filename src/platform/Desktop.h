#pragma once

#include <QObject>
#include <QUrl>
#include <functional>

#include "platform/Service.h"

namespace kalvo {

// What the app asks of the system around it: its browser and its save dialog.
class Desktop : public QObject, public Service<Desktop> {
    Q_OBJECT
public:
    using SaveCallback = std::function<void(const QString& path)>;

    static Desktop& standard();

    // Opens the address in the system browser.
    virtual void openUrl(const QUrl& url);
    // Lets the user choose where to save a file. Nothing is called when they cancel, or once the
    // owner is gone.
    virtual void askSavePath(const QString& suggestedName, QObject* owner, SaveCallback onChosen);

    // The main window shows the dialog on savePathAsked() and answers with this.
    Q_INVOKABLE void chooseSavePath(const QUrl& file);

signals:
    void savePathAsked(const QUrl& suggestedFile);
    void savePathChosen(const QString& path);

private:
    QMetaObject::Connection m_openQuestion;
};

}  // namespace kalvo
