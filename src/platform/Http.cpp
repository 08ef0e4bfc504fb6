#include "platform/Http.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "platform/Files.h"
#include "platform/Timer.h"

namespace kalvo {
namespace {

constexpr int stallLimitMs = 60'000;
int pendingCalls = 0;

class NetworkCall : public HttpCall {
public:
    NetworkCall(QNetworkReply* reply, QObject* owner, Callback onDone)
        : HttpCall(owner, std::move(onDone)), m_reply(reply) {
        reply->setParent(this);
        connect(reply, &QNetworkReply::metaDataChanged, this, &HttpCall::opened);
        connect(reply, &QNetworkReply::downloadProgress, this, &HttpCall::progressed);
        connect(reply, &QNetworkReply::readyRead, this, &NetworkCall::watchForStall);
        connect(reply, &QNetworkReply::uploadProgress, this, &NetworkCall::watchForStall);
        connect(reply, &QNetworkReply::finished, this, &NetworkCall::finish, Qt::QueuedConnection);
        watchForStall();
    }

    ~NetworkCall() override {
        m_reply->disconnect(this);
        m_reply->abort();
    }

private:
    void watchForStall() {
        m_stall.startOnce(stallLimitMs, [this] { complete(Error{"No answer for 60 s"}); });
    }

    void finish() {
        m_stall.stop();
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray body = m_reply->isReadable() ? m_reply->readAll() : QByteArray();
        if (status != 0)
            emit answered(status, body);
        if (status >= 300)
            complete(Error{QString("HTTP status %1").arg(status)});
        else if (m_reply->error() != QNetworkReply::NoError)
            complete(Error{m_reply->errorString()});
        else
            complete(body);
    }

    QNetworkReply* m_reply;
    Timer m_stall;
};

class NetworkHttp : public Http {
public:
    QPointer<HttpCall> send(const HttpRequest& request, QObject* owner, HttpCall::Callback onDone) override {
        if (!m_network)
            m_network = new QNetworkAccessManager(QCoreApplication::instance());
        QNetworkRequest outgoing(resolveAppAddress(request.url));
        for (const auto& [name, value] : request.headers)
            outgoing.setRawHeader(name, value);
        QNetworkReply* reply = request.method == "GET"
                                   ? m_network->get(outgoing)
                                   : m_network->sendCustomRequest(outgoing, request.method, request.body);
        return new NetworkCall(reply, owner, std::move(onDone));
    }

private:
    QPointer<QNetworkAccessManager> m_network;
};

}  // namespace

HttpCall::HttpCall(QObject* owner, Callback onDone) : QObject(owner), m_onDone(std::move(onDone)) {
    pendingCalls += m_onDone ? 1 : 0;
}

HttpCall::~HttpCall() {
    takeCallback();
}

HttpCall::Callback HttpCall::takeCallback() {
    pendingCalls -= m_onDone ? 1 : 0;
    return std::exchange(m_onDone, nullptr);
}

void HttpCall::complete(Result<QByteArray> outcome) {
    const Callback onDone = takeCallback();
    // The callback may destroy the owner, and this call must outlive the signal it is handling.
    setParent(QCoreApplication::instance());
    deleteLater();
    if (onDone)
        onDone(std::move(outcome));
}

void HttpCall::cancel() {
    takeCallback();
    deleteLater();
}

int HttpCall::pendingCount() {
    return pendingCalls;
}

Http& Http::standard() {
    static NetworkHttp http;
    return http;
}

QUrl resolveAppAddress(const QUrl& url) {
    if (url.scheme() != "app")
        return url;
    // "app:/" joined with "/a/b" reads as the host "a"; ".." never leads out of the install folder.
    QStringList steps = QDir::cleanPath('/' + url.authority() + '/' + url.path()).split('/');
    steps.removeAll("..");
    return QUrl::fromLocalFile(Files::instance().installPath(steps.join('/')));
}

}  // namespace kalvo
