#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>

#include "platform/Result.h"
#include "platform/Service.h"

namespace kalvo {

struct HttpRequest {
    QUrl url;
    QByteArray method = "GET";
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

// One request under way. It is a child of its owner; deleting it abandons the request.
class HttpCall : public QObject {
    Q_OBJECT
public:
    using Callback = std::function<void(Result<QByteArray> body)>;

    HttpCall(QObject* owner, Callback onDone);
    ~HttpCall() override;

    // Hands the outcome to the caller, once, and disposes of the call.
    void complete(Result<QByteArray> outcome);
    // The callback will not run.
    void cancel();

    // How many calls of the process still wait for their outcome.
    static int pendingCount();

signals:
    void opened();
    void progressed(qint64 bytesReceived, qint64 bytesTotal);
    // Each part of a body that is not an error's, as it arrives, with the size of the whole body or -1.
    // The outcome still brings all of it.
    void arrived(const QByteArray& part, qint64 bytesTotal);
    // Sent just before the outcome when a server answered, also with an error status.
    void answered(int status, const QByteArray& body);

private:
    Callback takeCallback();

    Callback m_onDone;
};

// Fetches http, https, file and "app:/" (install folder) addresses. An error status, a body cut
// short and 60 s without progress are errors. The callback runs on a later turn of the event
// loop, and never once the owner is gone.
class Http : public Service<Http> {
public:
    static Http& standard();

    virtual QPointer<HttpCall> send(const HttpRequest& request, QObject* owner,
                                    HttpCall::Callback onDone) = 0;

    QPointer<HttpCall> get(const QUrl& url, QObject* owner, HttpCall::Callback onDone) {
        return send({.url = url}, owner, std::move(onDone));
    }

    // Ends the network calls still under way, without their callbacks, lets Qt's network thread
    // finish the clean-up of every call, and ends the network. Call it before the application
    // object ends, once the owners of calls are gone: otherwise what that thread still holds for
    // its calls stays behind at exit. A later call opens the network again.
    static void closeDown();
};

// The file address that an "app:/" address stands for; any other address as it is.
QUrl resolveAppAddress(const QUrl& url);

}  // namespace kalvo
