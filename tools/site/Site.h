#pragma once

#include <memory>

#include "site/Fault.h"
#include "site/crm/Row.h"

class QThread;

namespace kalvo::site {

class Server;

// The practice site on loopback: portal, CRM and content server in one. It answers from a thread of
// its own, since the media library blocks its caller while it opens an address.
class Site {
public:
    // The learner whom the sample records describe in full.
    static constexpr char sampleLmsId[] = "K2026001";
    static constexpr char sampleUserId[] = "005000000000001AAA";

    // Serves the folder under "/ver100". Port 0 takes a free one.
    explicit Site(const QString& courseFolder, quint16 port = 0);
    ~Site();

    bool isListening() const { return m_port != 0; }
    QString origin() const;
    QString portalUrl() const { return origin() + "/Kalvo"; }
    QString contentBase() const { return origin() + "/ver100"; }
    QString endpoint() const;
    // The settings file with which the app runs against this site.
    QByteArray appSettings(bool localMenu = false) const;

    // Signs that learner in and gives the session id.
    QString openSession(const QString& lmsId = sampleLmsId);
    void closeSession(const QString& sessionId);

    // The CRM's tables. Rows come in the order of their making, with the field names as
    // crm/Schema.cpp spells them. An unknown object or field ends the process.
    QList<Row> rows(const QString& object) const;
    QString insert(const QString& object, const Row& row);  // gives the Id, which the row may bring
    void update(const QString& object, const QString& id, const Row& changes);
    void clear(const QString& object);
    void setBatchSize(int records);
    QList<Mail> mails() const;

    // Adds to or replaces the course's files; paths are below the content base, "/sco/a.xml".
    void putFile(const QString& path, const QByteArray& bytes);
    void removeFile(const QString& path);

    QList<Request> requests(const Match& match = {}) const;
    void clearRequests();

    // Of several faults that choose one request, the first added strikes.
    void fail(Fault fault, const Match& match);
    // Those requests are answered at that speed, as over a slow line.
    void limitSpeed(qint64 bytesPerSecond, const Match& match = {});
    // Also ends the limits of speed.
    void clearFaults();
    // The requests that are delayed or unanswered while their clients still wait.
    QList<Request> heldRequests() const;
    int heldCount() const { return int(heldRequests().size()); }
    // Answers the delayed requests.
    void release();

private:
    template <typename Work>
    auto onServer(Work work) const;

    std::unique_ptr<QThread> m_thread;
    Server* m_server;
    quint16 m_port = 0;
};

}  // namespace kalvo::site
