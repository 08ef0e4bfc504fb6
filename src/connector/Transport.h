#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

#include "platform/Result.h"

namespace kalvo {

// Sends one SOAP envelope as an HTTP POST. Deleting it abandons the request.
class Transport : public QObject {
    Q_OBJECT
public:
    // With an error status, `errorBody` is what the server sent along: it may explain the error.
    using Responder = std::function<void(Result<QByteArray> answer, const QByteArray& errorBody)>;

    // `siteHosts` are the hosts of the CRM's production and test site, on which the Apex service
    // lies below the site's path.
    Transport(QString url, QStringList siteHosts, QObject* parent = nullptr);

    const QString& url() const { return m_url; }
    void send(const QByteArray& envelope, Responder responder);

signals:
    void sendRequest(const QByteArray& envelope);

private:
    QString m_url;
    QStringList m_siteHosts;
    QByteArray m_answeredBody;
};

}  // namespace kalvo
