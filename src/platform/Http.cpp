#include "platform/Http.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "platform/Files.h"
#include "platform/NetworkThread.h"
#include "platform/Timer.h"

namespace kalvo {
namespace {

constexpr int stallLimitMs = 60'000;
int pendingCalls = 0;
class NetworkCall;
QSet<NetworkCall*> openNetworkCalls;

class OneTimeBody : public QIODevice {
public:
    explicit OneTimeBody(QByteArray bytes) : m_rest(std::move(bytes)) { open(ReadOnly); }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_rest.size() + QIODevice::bytesAvailable(); }

private:
    qint64 readData(char* data, qint64 maxSize) override {
        const qint64 size = std::min<qint64>(maxSize, m_rest.size());
        std::copy_n(m_rest.constData(), size, data);
        m_rest.remove(0, size);
        return size > 0 ? size : -1;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    QByteArray m_rest;
};

class NetworkCall : public HttpCall {
public:
    NetworkCall(QNetworkReply* reply, QObject* owner, Callback onDone)
        : HttpCall(owner, std::move(onDone)), m_reply(reply) {
        openNetworkCalls.insert(this);
        reply->setParent(this);
        connect(reply, &QNetworkReply::metaDataChanged, this, &HttpCall::opened);
        connect(reply, &QNetworkReply::downloadProgress, this, &HttpCall::progressed);
        connect(reply, &QNetworkReply::readyRead, this, &NetworkCall::take);
        connect(reply, &QNetworkReply::uploadProgress, this, &NetworkCall::watchForStall);
        connect(reply, &QNetworkReply::finished, this, &NetworkCall::finish, Qt::QueuedConnection);
        watchForStall();
    }

    ~NetworkCall() override {
        openNetworkCalls.remove(this);
        m_reply->disconnect(this);
        m_reply->abort();
    }

private:
    void watchForStall() {
        m_stall.startOnce(stallLimitMs, [this] { complete(Error{"No answer for 60 s"}); });
    }

    int status() const { return m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

    void take() {
        watchForStall();
        const QByteArray part = m_reply->readAll();
        m_body += part;
        const QVariant size = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (status() < 300)
            emit arrived(part, size.isValid() ? size.toLongLong() : -1);
    }

    void finish() {
        m_stall.stop();
        const int status = this->status();
        if (m_reply->isReadable())
            m_body += m_reply->readAll();
        const QByteArray body = m_body;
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
    QByteArray m_body;
    Timer m_stall;
};

class NetworkHttp : public Http {
public:
    QPointer<HttpCall> send(const HttpRequest& request, QObject* owner, HttpCall::Callback onDone) override {
        QNetworkRequest outgoing(resolveAppAddress(request.url));
        for (const auto& [name, value] : request.headers)
            outgoing.setRawHeader(name, value);
        QNetworkReply* reply =
            request.method == "GET" ? network(m_reads).get(outgoing) : sendOnce(outgoing, request);
        return new NetworkCall(reply, owner, std::move(onDone));
    }

    void closeDown() {
        qDeleteAll(QSet(openNetworkCalls));
        // Deleting a call, also one that ended earlier and waits for deletion, aborts its reply,
        // which posts the reply's clean-up to the network thread.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QPointer<QNetworkAccessManager>* manager : {&m_reads, &m_writes}) {
            if (*manager) {
                settleNetworkThread(**manager);
                delete manager->data();
            }
        }
    }

private:
    static QNetworkAccessManager& network(QPointer<QNetworkAccessManager>& manager) {
        if (!manager)
            manager = new QNetworkAccessManager(QCoreApplication::instance());
        return *manager;
    }

    // Qt silently repeats a request whose connection closes before any answer, which would file a
    // record twice. A body that can be read only once prevents that, and a fresh connection each
    // time means that none has gone stale and needs the repeat.
    QNetworkReply* sendOnce(QNetworkRequest outgoing, const HttpRequest& request) {
        outgoing.setRawHeader("Connection", "close");
        outgoing.setHeader(QNetworkRequest::ContentLengthHeader, request.body.size());
        outgoing.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        outgoing.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
        auto* body = new OneTimeBody(request.body);
        QNetworkReply* reply = network(m_writes).sendCustomRequest(outgoing, request.method, body);
        body->setParent(reply);
        return reply;
    }

    QPointer<QNetworkAccessManager> m_reads;
    QPointer<QNetworkAccessManager> m_writes;
};

NetworkHttp& networkHttp() {
    static NetworkHttp http;
    return http;
}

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
    return networkHttp();
}

void Http::closeDown() {
    networkHttp().closeDown();
}

QUrl resolveAppAddress(const QUrl& url) {
    if (url.scheme() != "app")
        return url;
    // ".." never leads out of the install folder.
    QStringList steps = QDir::cleanPath('/' + url.path()).split('/');
    steps.removeAll("..");
    QUrl file = QUrl::fromLocalFile(Files::instance().installPath(steps.join('/')));
    file.setQuery(url.query(QUrl::FullyEncoded));
    return file;
}

}  // namespace kalvo
