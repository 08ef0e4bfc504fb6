#include "site/Server.h"

#include <QElapsedTimer>
#include <QHttpServerRequest>
#include <QMetaEnum>
#include <QTimer>

#include "site/crm/SampleRecords.h"
#include "site/crm/SoapCall.h"
#include "site/crm/SoapTexts.h"
#include "site/portal/Course.h"
#include "site/portal/Portal.h"

namespace kalvo::site {
namespace {

Request requestOf(const QHttpServerRequest& received) {
    const auto methods = QMetaEnum::fromType<QHttpServerRequest::Method>();
    Request request{.method = QByteArray(methods.valueToKey(int(received.method()))).toUpper(),
                    .path = received.url().path(),
                    .query = received.url().query(QUrl::FullyEncoded),
                    .body = received.body()};
    for (const auto& [name, value] : received.headers())
        request.headers[name.toLower()] = value;
    if (const auto call = SoapCall::read(request.body))
        request.operation = call->operation;
    return request;
}

QByteArray headOf(const Response& response) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) +
                      (response.status < 300 ? " OK" : " Not Served") +
                      "\r\nContent-Type: " + response.contentType +
                      "\r\nContent-Length: " + QByteArray::number(response.body.size()) +
                      "\r\nCache-Control: no-store\r\nConnection: close\r\n";
    for (const auto& [name, value] : response.headers.asKeyValueRange())
        head += name + ": " + value + "\r\n";
    return head + "\r\n";
}

// Sends that share of the body. One connection per request keeps a fault from touching the next one.
void send(QTcpSocket* socket, const Response& response, double share = 1) {
    socket->write(headOf(response) + response.body.left(qsizetype(double(response.body.size()) * share)));
    // Queued: the HTTP parser still uses the socket after this.
    QMetaObject::invokeMethod(socket, &QTcpSocket::disconnectFromHost, Qt::QueuedConnection);
}

bool isWaiting(const QTcpSocket* socket) {
    return socket && socket->state() == QTcpSocket::ConnectedState;
}

// Sends the body as a slow line would, a little every few milliseconds.
void sendAt(qint64 bytesPerSecond, QTcpSocket* socket, const Response& response) {
    socket->write(headOf(response));
    auto* pace = new QTimer(socket);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(pace, &QTimer::timeout, socket, [=, sent = qint64(0)]() mutable {
        const qint64 due = std::min(response.body.size(), clock.elapsed() * bytesPerSecond / 1000);
        socket->write(response.body.mid(sent, due - sent));
        sent = due;
        if (sent == response.body.size() || !isWaiting(socket)) {
            pace->stop();
            socket->disconnectFromHost();
        }
    });
    pace->start(5);
}

}  // namespace

Server::Server(const QString& courseFolder) : m_content(courseFolder) {
    addSampleRecords(m_crm.tables());
    const QMap<QString, QString> files = courseFiles();
    for (const auto& [path, text] : files.asKeyValueRange())
        m_content.replace(path, text.toUtf8());
}

bool Server::handleRequest(const QHttpServerRequest& received, QTcpSocket* socket) {
    Request request = requestOf(received);
    request.number = ++m_requestCount;
    m_log << request;
    const auto speed =
        std::ranges::find_if(m_speeds, [&](const Speed& speed) { return speed.match.covers(request); });
    if (const auto fault = faultFor(request))
        strike(*fault, request, socket);
    else if (speed != m_speeds.end() && request.method != "HEAD")
        sendAt(speed->bytesPerSecond, socket, answer(request));
    else
        send(socket, answer(request), request.method == "HEAD" ? 0 : 1);
    return true;
}

Response Server::answer(const Request& request) {
    if (request.path.startsWith(ContentFiles::basePath))
        return m_content.answer(request);
    if (request.path.contains("/services/Soap/"))
        return m_crm.answer(request);
    if (request.path.startsWith("/Kalvo"))
        return answerPortal(request, m_crm, originAt(serverPorts().first()));
    return {.status = 404};
}

std::optional<Fault> Server::faultFor(const Request& request) {
    std::optional<Fault> fault;
    for (Plan& plan : m_plans) {
        if (!plan.match.covers(request))
            continue;
        ++plan.seen;
        if (!fault && (plan.match.nth == 0 || plan.match.nth == plan.seen))
            fault = plan.fault;
    }
    return fault;
}

void Server::strike(Fault fault, const Request& request, QTcpSocket* socket) {
    const QByteArray noise = QByteArray("\x01<\xfe\x7f{&\xc3 ").repeated(40);
    switch (fault) {
        case Fault::errorStatus:
            return send(socket, {.status = 503, .body = "Service unavailable"});
        case Fault::dropped:
            return send(socket, {.body = noise}, 0);
        case Fault::cutShort:
            return send(socket, answer(request), 0.5);
        case Fault::garbage:
            // Under another type, a web view would take it for a download.
            return send(socket, {.contentType = contentTypeOf(request.path), .body = noise});
        case Fault::soapFault:
            return send(socket, soap::fault("SERVER_UNAVAILABLE: The server is busy"));
        case Fault::saveFailure:
            return send(socket,
                        soap::result(request.operation, soap::saveError("UNABLE_TO_LOCK_ROW: Try again")));
        case Fault::stalled: {
            const Response response = answer(request);
            const qsizetype half = response.body.size() / 2;
            socket->write(headOf(response) + response.body.left(half));
            return m_held.append({fault, request, socket, response.body.mid(half)});
        }
        case Fault::delayed:
        case Fault::unanswered:
            return m_held.append({fault, request, socket});
    }
}

QList<Request> Server::heldRequests() const {
    QList<Request> requests;
    for (const Held& held : m_held) {
        if (isWaiting(held.socket))
            requests << held.request;
    }
    return requests;
}

void Server::release() {
    for (const Held& held : std::exchange(m_held, {})) {
        if (held.fault == Fault::unanswered) {
            m_held << held;
            continue;
        }
        if (held.fault == Fault::stalled) {
            if (isWaiting(held.socket)) {
                held.socket->write(held.rest);
                held.socket->disconnectFromHost();
            }
            continue;
        }
        const Response response = answer(held.request);
        if (isWaiting(held.socket))
            send(held.socket, response);
    }
}

}  // namespace kalvo::site
