#include "site/Site.h"

#include <QThread>
#include <optional>

#include "site/Server.h"

namespace kalvo::site {

// Runs the work in the server's thread and waits for it, so nothing needs a lock.
template <typename Work>
auto Site::onServer(Work work) const {
    using Value = std::invoke_result_t<Work>;
    if constexpr (std::is_void_v<Value>) {
        QMetaObject::invokeMethod(m_server, work, Qt::BlockingQueuedConnection);
    } else {
        Value value{};
        QMetaObject::invokeMethod(m_server, work, Qt::BlockingQueuedConnection, &value);
        return value;
    }
}

Site::Site(const QString& courseFolder, quint16 port)
    : m_thread(std::make_unique<QThread>()), m_server(new Server(courseFolder)) {
    m_server->moveToThread(m_thread.get());
    QObject::connect(m_thread.get(), &QThread::finished, m_server, &QObject::deleteLater);
    m_thread->start();
    m_port = onServer([&] { return m_server->listen(QHostAddress::LocalHost, port); });
}

Site::~Site() {
    m_thread->quit();
    m_thread->wait();
}

QString Site::origin() const {
    return Server::originAt(m_port);
}

QString Site::endpoint() const {
    return origin() + CrmService::partnerPath;
}

QByteArray Site::appSettings(bool localMenu) const {
    // debugLocalhost, because the course menu takes its content base before any launch has named one.
    return QString(R"([switches]
debugLocalhost=true
qtiSwfMode=%3

[content]
devLocalhostContentsPath=%1
honbanContentsPath=%1
sandboxContentsPath=%1
tsQuizDataBase=%1/learningactivity/timeshock_quiz/data/

[crm]
productionStart=%2
productionBase=%2
)")
        .arg(contentBase(), portalUrl(), localMenu ? "true" : "false")
        .toUtf8();
}

QString Site::openSession(const QString& lmsId) {
    return onServer([&] { return m_server->crm().openSession(lmsId); });
}

void Site::closeSession(const QString& sessionId) {
    onServer([&] { m_server->crm().closeSession(sessionId); });
}

QList<Row> Site::rows(const QString& object) const {
    return onServer([&] { return m_server->crm().tables().rows(object); });
}

QString Site::insert(const QString& object, const Row& row) {
    return onServer([&] { return m_server->crm().tables().insert(object, row); });
}

void Site::update(const QString& object, const QString& id, const Row& changes) {
    onServer([&] { m_server->crm().tables().update(object, id, changes); });
}

void Site::clear(const QString& object) {
    onServer([&] { m_server->crm().tables().clear(object); });
}

void Site::setBatchSize(int records) {
    onServer([&] { m_server->crm().setBatchSize(records); });
}

QList<Mail> Site::mails() const {
    return onServer([&] { return m_server->crm().mails(); });
}

void Site::putFile(const QString& path, const QByteArray& bytes) {
    onServer([&] { m_server->content().replace(path, bytes); });
}

void Site::removeFile(const QString& path) {
    onServer([&] { m_server->content().replace(path, std::nullopt); });
}

QList<Request> Site::requests(const Match& match) const {
    QList<Request> found = onServer([&] { return m_server->log(); });
    found.removeIf([&](const Request& request) { return !match.covers(request); });
    return match.nth > 0 ? found.mid(match.nth - 1, 1) : found;
}

void Site::clearRequests() {
    onServer([&] { m_server->log().clear(); });
}

void Site::fail(Fault fault, const Match& match) {
    onServer([&] { m_server->addFault(fault, match); });
}

void Site::limitSpeed(qint64 bytesPerSecond, const Match& match) {
    onServer([&] { m_server->limitSpeed(bytesPerSecond, match); });
}

void Site::clearFaults() {
    onServer([&] { m_server->clearFaults(); });
}

QList<Request> Site::heldRequests() const {
    return onServer([&] { return m_server->heldRequests(); });
}

void Site::release() {
    onServer([&] { m_server->release(); });
}

}  // namespace kalvo::site
