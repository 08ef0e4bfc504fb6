#pragma once

#include <QDir>
#include <QStringList>

#include "platform/Desktop.h"
#include "platform/Files.h"

namespace kalvo::test {

// Notes what would have left the app. The save dialog is the real one, and opens in private storage.
class FakeDesktop : public Desktop {
public:
    void openUrl(const QUrl& url) override { openedUrls << url.toString(); }

    void askSavePath(const QString& suggestedName, QObject* owner, SaveCallback onChosen) override {
        suggestedNames << suggestedName;
        Desktop::askSavePath(suggestedName, owner, std::move(onChosen));
    }

    QStringList openedUrls;
    QStringList suggestedNames;

protected:
    QString saveFolder() const override {
        const QString folder = Files::instance().storagePath("Documents");
        QDir().mkpath(folder);
        return folder;
    }

private:
    Replacement m_replacement{*this};
};

}  // namespace kalvo::test
