#include "stage/web/ConfinedProfile.h"

#include <QDir>
#include <QQuickWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>

namespace kalvo {
namespace {

class Fence : public QWebEngineUrlRequestInterceptor {
public:
    Fence(const QString& folder, QObject* parent)
        : QWebEngineUrlRequestInterceptor(parent), m_prefix(QDir::cleanPath(folder) + '/') {}

    void interceptRequest(QWebEngineUrlRequestInfo& request) override {
        const QUrl url = request.requestUrl();
        if (url.isLocalFile() && !QDir::cleanPath(url.toLocalFile()).startsWith(m_prefix))
            request.block(true);
    }

private:
    QString m_prefix;
};

}  // namespace

QObject* ConfinedProfile::forFolder(const QString& folder) {
    auto* profile = new QQuickWebEngineProfile(this);
    profile->setUrlRequestInterceptor(new Fence(folder, profile));
    return profile;
}

}  // namespace kalvo
