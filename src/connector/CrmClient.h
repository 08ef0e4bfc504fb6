#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

#include "connector/CrmFault.h"
#include "connector/CrmRecord.h"

namespace kalvo {

class SoapAnswer;
class SoapEnvelope;

// A connection to the CRM's partner API and its Apex services. Every call reports once, on a later
// turn of the event loop, to its result or to its fault callback, and never once the client is
// gone. Either callback may be empty. Nothing is tried again.
class CrmClient : public QObject {
    Q_OBJECT
public:
    using OnText = std::function<void(const QString& text)>;
    using OnRecords = std::function<void(const CrmRecords& records)>;
    using OnFault = std::function<void(const CrmFault& fault)>;
    // Names and values in order. A list is its name repeated for each entry.
    using Parameters = std::vector<std::pair<QString, QString>>;

    // `siteHosts`: see Transport.
    explicit CrmClient(QStringList siteHosts, QObject* parent = nullptr);

    // Later calls carry this session. The result says that the CRM accepts it.
    void login(const QString& sessionId, const QString& serverUrl, std::function<void()> onAccepted,
               OnFault onFault);
    const QString& sessionId() const { return m_sessionId; }

    void getUserInfo(OnText onUserId, OnFault onFault);
    // Gives the records of all batches at once. Quote values with soqlQuoted().
    void query(const QString& soql, OnRecords onRecords, OnFault onFault);
    // A save result that says it failed is a fault.
    void create(const CrmRecord& record, OnText onId, OnFault onFault);
    void upsert(const QString& externalIdField, const CrmRecord& record, OnText onId, OnFault onFault);
    // The time comes as ISO 8601 text.
    void getServerTimestamp(OnText onTimestamp, OnFault onFault);
    void execute(const QString& service, const QString& method, const Parameters& parameters, OnText onResult,
                 OnFault onFault);

    // The last step of signing in: the first record holds the learner's `LMS_Id__c`.
    void queryLmsId(const QString& userId, OnRecords onUsers, OnFault onFault);

signals:
    void sendRequest(const QByteArray& envelope);

private:
    using OnAnswer = std::function<void(const SoapAnswer& answer)>;
    using WriteBody = std::function<void(SoapEnvelope& envelope)>;

    void callPartner(const QString& operation, const WriteBody& writeBody, OnAnswer onAnswer,
                     OnFault onFault);
    void post(const QString& url, const QString& operation, const QByteArray& envelope, OnAnswer onAnswer,
              OnFault onFault);
    void fetchBatch(const QString& operation, const QString& parameter, const QString& value,
                    CrmRecords earlier, OnRecords onRecords, OnFault onFault);

    QStringList m_siteHosts;
    QString m_sessionId;
    QString m_serverUrl;
};

}  // namespace kalvo
