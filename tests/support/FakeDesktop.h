#pragma once

#include <QStringList>

#include "platform/Desktop.h"

namespace kalvo::test {

// Notes what would have left the app. Answer a save dialog with chooseSavePath().
class FakeDesktop : public Desktop {
public:
    void openUrl(const QUrl& url) override { openedUrls << url.toString(); }

    void askSavePath(const QString& suggestedName, QObject* owner, SaveCallback onChosen) override {
        suggestedNames << suggestedName;
        const QSignalBlocker noDialog(this);
        Desktop::askSavePath(suggestedName, owner, std::move(onChosen));
    }

    QStringList openedUrls;
    QStringList suggestedNames;

private:
    Replacement m_replacement{*this};
};

}  // namespace kalvo::test
