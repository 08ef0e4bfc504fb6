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
        if (!isAllowed(request))
            request.block(true);
    }

private:
    bool isAllowed(const QWebEngineUrlRequestInfo& request) const {
        const QUrl url = request.requestUrl();
        if (url.isLocalFile())
            return QDir::cleanPath(url.toLocalFile()).startsWith(m_prefix);
        // The engine would let a local page read any server's answers, which no web page may.
        return !request.firstPartyUrl().isLocalFile() ||
               request.resourceType() != QWebEngineUrlRequestInfo::ResourceTypeXhr;
    }

    QString m_prefix;
};

}  // namespace

QObject* ConfinedProfile::forFolder(const QString& folder) {
    auto* profile = new QQuickWebEngineProfile(this);
    profile->setUrlRequestInterceptor(new Fence(folder, profile));
    return profile;
}

}  // namespace kalvo
