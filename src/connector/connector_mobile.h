#pragma once

#include <QObject>
#include <deque>

#include "connector/CrmClient.h"
#include "connector/ScormLogRecord.h"

namespace kalvo {

// Signs in to the CRM with the portal's session and writes learning records. Its operations return
// at once and tell the caller nothing: every failure becomes an error record in the CRM.
class connector_mobile : public QObject {
    Q_OBJECT
public:
    // `siteHosts`: see Transport.
    explicit connector_mobile(QStringList siteHosts, QObject* parent = nullptr);

    void scormLogin(const QString& sessionId, const QString& serverUrl);
    void setConLogs(const ScormLogRecord& record);
    void setConStartTime();
    void setConInspectlog(const QString& itemId, const QString& passedTime);

    // The debug text so far; it also goes to the trace output.
    const QString& message() const { return m_message; }

private:
    struct Learner {
        CrmClient* conn;
        QString userId;
        QString userLMSID;
    };

    void lookUpLmsId(Learner& learner);
    void createRecord(const Learner& learner, const ScormLogRecord& record);
    // The fault callback of a step: notes the debug text and writes the error record.
    CrmClient::OnFault failure(const Learner& learner, const QString& title, const QString& debugText);
    void write_log(const Learner& learner, const QString& title, const QString& detail);
    void append(const QString& debugText);

    QStringList m_siteHosts;
    // One for each session, the current one last. Calls under way finish in the session they began in.
    std::deque<Learner> m_learners;
    QString m_startFlg;
    QString m_message;
};

}  // namespace kalvo
