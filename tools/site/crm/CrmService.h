#pragma once

#include <QStringList>

#include "site/Exchange.h"
#include "site/crm/SoapCall.h"
#include "site/crm/Tables.h"

namespace kalvo::site {

// The CRM: sessions, the calls of the partner API that the app makes, and the Apex service
// FlexWebService. It holds each call to the headers that the app sends and to the partner API's
// schema, and refuses whatever else it is sent, with the fault that the service sends.
class CrmService {
public:
    static constexpr char partnerPath[] = "/Kalvo/services/Soap/u/51.0";
    static constexpr char apexPath[] = "/services/Soap/class/FlexWebService";

    Tables& tables() { return m_tables; }
    const Tables& tables() const { return m_tables; }
    const QList<Mail>& mails() const { return m_mails; }
    void setBatchSize(int records) { m_batchSize = records; }

    // Empty when no user has that LMS id.
    QString openSession(const QString& lmsId);
    void closeSession(const QString& sessionId) { m_userIds.remove(sessionId); }
    // Empty when the session is not open.
    Row userOf(const QString& sessionId) const;

    Response answer(const Request& request);

private:
    struct Cursor {
        QStringList records;
        qsizetype next = 0;
    };

    // Each gives the content of the answer's result.
    Result<QString> perform(const Request& request);
    Result<QString> performPartner(const SoapCall& call);
    Result<QString> performApex(const SoapCall& call);
    Result<QString> save(const SoapCall::Element& record, const QString& externalIdField);
    QString batchFrom(Cursor cursor);

    Tables m_tables;
    QList<Mail> m_mails;
    QMap<QString, QString> m_userIds;
    QMap<QString, Cursor> m_cursors;
    int m_batchSize = 500;
};

}  // namespace kalvo::site
