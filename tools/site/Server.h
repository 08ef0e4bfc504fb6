#pragma once

#include <QAbstractHttpServer>
#include <QPointer>
#include <QTcpSocket>

#include "site/ContentFiles.h"
#include "site/Fault.h"
#include "site/crm/CrmService.h"

namespace kalvo::site {

// Takes the site's HTTP requests, hands each to the part that it is for, and makes the chosen ones fail.
class Server : public QAbstractHttpServer {
public:
    explicit Server(const QString& courseFolder);

    static QString originAt(quint16 port) { return QString("http://127.0.0.1:%1").arg(port); }

    CrmService& crm() { return m_crm; }
    ContentFiles& content() { return m_content; }
    QList<Request>& log() { return m_log; }

    void addFault(Fault fault, const Match& match) { m_plans.append({fault, match}); }
    void limitSpeed(qint64 bytesPerSecond, const Match& match) { m_speeds.append({bytesPerSecond, match}); }
    void clearFaults() {
        m_plans.clear();
        m_speeds.clear();
    }
    QList<Request> heldRequests() const;
    void release();

protected:
    bool handleRequest(const QHttpServerRequest& received, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

private:
    struct Plan {
        Fault fault;
        Match match;
        int seen = 0;
    };
    struct Speed {
        qint64 bytesPerSecond;
        Match match;
    };
    struct Held {
        Fault fault;
        Request request;
        QPointer<QTcpSocket> socket;
        QByteArray rest;  // of a stalled body
    };

    std::optional<Fault> faultFor(const Request& request);
    void strike(Fault fault, const Request& request, QTcpSocket* socket);
    Response answer(const Request& request);

    CrmService m_crm;
    ContentFiles m_content;
    QList<Request> m_log;
    int m_requestCount = 0;
    QList<Plan> m_plans;
    QList<Speed> m_speeds;
    QList<Held> m_held;
};

}  // namespace kalvo::site
