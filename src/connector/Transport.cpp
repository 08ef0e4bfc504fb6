/*
 * Posts one envelope and passes the outcome to the responder, along with the body of an error
 * answer. The object serves a single request: send() may change the URL, and the body that came
 * with the answer is kept in a member until the request is done.
 */
#include "connector/Transport.h"

#include "platform/Http.h"

namespace kalvo {

Transport::Transport(QString url, QStringList siteHosts, QObject* parent)
    : QObject(parent), m_url(std::move(url)), m_siteHosts(std::move(siteHosts)) {}

void Transport::send(const QByteArray& envelope, Responder responder) {
    const QString servicePath = "/services/Soap/class/FlexWebService";
    // Only the exact service URL at the root of a site host is changed, by putting the site's path
    // before it. Partner API URLs and those that already have the path do not match and stay as
    // they are.
    for (const QString& host : std::as_const(m_siteHosts)) {
        if (m_url == "https://" + host + servicePath)
            m_url = "https://" + host + "/Kalvo" + servicePath;
    }

    const HttpRequest request{.url = QUrl(m_url),
                              .method = "POST",
                              .headers = {{"Content-Type", "text/xml; charset=UTF-8"},
                                          {"SOAPAction", "\"\""},
                                          {"Accept", "text/xml"},
                                          {"X-Salesforce-No-500-SC", "true"}},
                              .body = envelope};
    const auto onDone = [this, responder = std::move(responder)](Result<QByteArray> answer) {
        // On success the answer itself holds the body, so the second argument stays empty.
        const QByteArray errorBody = answer ? QByteArray() : m_answeredBody;
        responder(std::move(answer), errorBody);
    };
    const QPointer<HttpCall> call = Http::instance().send(request, this, onDone);
    // A failed Result carries an error in place of the body, so the body is kept here for onDone.
    connect(call, &HttpCall::answered, this, [this](int, const QByteArray& body) { m_answeredBody = body; });
    emit sendRequest(envelope);
}

}  // namespace kalvo
