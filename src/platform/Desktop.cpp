#include "platform/Desktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>

#include "platform/Http.h"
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

void Desktop::askSavePath(const QString& suggestedName, QObject* owner, SaveCallback onChosen) {
    disconnect(m_openQuestion);
    m_openQuestion =
        connect(this, &Desktop::savePathChosen, owner, std::move(onChosen), Qt::SingleShotConnection);
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const QDir folder = documents.exists() ? documents : QDir::home();
    emit savePathAsked(QUrl::fromLocalFile(folder.filePath(suggestedName)));
}

void Desktop::chooseSavePath(const QUrl& file) {
    emit savePathChosen(file.toLocalFile());
}

}  // namespace kalvo
