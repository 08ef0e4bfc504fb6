/*
 * Signs learners in and writes their learning records, start times, inspection entries and error
 * logs to the CRM. Each session has its own Learner entry with a client and the ids that sign-in
 * brings; the last entry is the current one. Work is a chain of callbacks in which each step
 * starts the next, and a fault ends the chain by way of failure(), which writes an error log.
 * Steps also leave a line in a bounded debug text.
 */
#include "connector/connector_mobile.h"

#include "connector/Soql.h"
#include "platform/Clock.h"
#include "platform/Trace.h"

namespace kalvo {
namespace {

constexpr int longestDebugText = 20'000;

QString starred(const QString& title) {
    return "\n***　" + title + "　***";
}

}  // namespace

connector_mobile::connector_mobile(QStringList siteHosts, QObject* parent)
    : QObject(parent), m_siteHosts(std::move(siteHosts)) {
    // There is a learner from the start, with an empty session, so back() is valid before a login.
    // The clients are children of this object, which deletes them.
    m_learners.push_back({new CrmClient(m_siteHosts, this)});
}

void connector_mobile::scormLogin(const QString& sessionId, const QString& serverUrl) {
    // Another session gets a new entry and client, and the old one stays, so calls still under way
    // finish under the ids they began with. The same session again reuses its entry.
    if (sessionId != m_learners.back().conn->sessionId())
        m_learners.push_back({new CrmClient(m_siteHosts, this)});
    // The callbacks below hold this reference and write the ids through it, so m_learners must be
    // a container that leaves its elements in place when one is added.
    Learner& learner = m_learners.back();

    const auto onUserId = [this, &learner](const QString& userId) {
        learner.userId = userId;
        lookUpLmsId(learner);
    };
    // The login's callback brings no user id, so it is asked for here. The chain is login, user
    // id, LMS id.
    const auto onAccepted = [this, &learner, onUserId] {
        learner.conn->getUserInfo(onUserId, failure(learner, "ログイン後の処理失敗",
                                                    "ログイン後の処理失敗時\nhandleAfterLoginFault\n"));
    };
    learner.conn->login(sessionId, serverUrl, onAccepted,
                        failure(learner, "ログインの処理失敗", "ログインの失敗時\nhandleLoginFault\n"));
}

void connector_mobile::lookUpLmsId(Learner& learner) {
    // With no user found, or a null field, the LMS id becomes empty, and setConLogs() then refuses
    // to write records.
    const auto onUsers = [this, &learner](const CrmRecords& users) {
        const CrmRecord user = users.empty() ? CrmRecord() : users.front();
        learner.userLMSID = user.text("LMS_Id__c");
        append("getLMSID result = " + user.dump() + "\nname \nforce id " + learner.userId + "\nlmsid " +
               learner.userLMSID);
    };
    // Does not use failure(), because the debug text here includes the fault, which is known only
    // when it arrives.
    const auto onFault = [this, &learner](const CrmFault& fault) {
        append("ユーザのLMSIDを取得失敗時\ngetLMSID\nid = " + learner.userId + "\nresult = " + fault.dump() +
               '\n');
        write_log(learner, "LMSIDの取得失敗", fault.dump());
    };
    learner.conn->queryLmsId(learner.userId, onUsers, onFault);
}

void connector_mobile::setConLogs(const ScormLogRecord& record) {
    // A copy: the record is filed under the ids that hold now, whoever signs in meanwhile.
    const Learner learner = m_learners.back();
    append("setConLogs\n取得されたstartFlg:" + m_startFlg);
    // A record without these three values is given up and logged, not kept for later. That
    // includes one that comes before the sign-in has brought the LMS id.
    if (record.startTime.isEmpty() || record.itemId.isEmpty() || learner.userLMSID.isEmpty()) {
        write_log(
            learner, "学習記録の中止::必須データが無い",
            "開始日:" + record.startTime + " アイテムID:" + record.itemId + " LMSID:" + learner.userLMSID);
        return;
    }

    // Neither the server's time nor the start date found goes into the record, which keeps its own
    // times. The two calls act as gates: the record is created only after both have succeeded.
    const auto onTimestamp = [=, this](const QString&) {
        const QString title = "データベースから学習開始時間取得失敗";
        append("query");
        learner.conn->query(
            "Select start_date__c from TimeLogs__c where LMS_Id__c=" + soqlQuoted(learner.userLMSID),
            [=, this](const CrmRecords&) { createRecord(learner, record); },
            failure(learner, title, starred(title) + "\nhandleFault_start_date_db"));
    };
    const QString title = "サーバから学習終了時間取得失敗";
    append("getServerTimestamp");
    learner.conn->getServerTimestamp(onTimestamp,
                                     failure(learner, title, starred(title) + "\nhandleFault_end_date"));
}

void connector_mobile::createRecord(const Learner& learner, const ScormLogRecord& record) {
    const CrmRecord log("Scorm_log__c", {{"Data1__c", record.startTime},
                                         {"Data2__c", record.itemId},
                                         {"Data3__c", record.calls},
                                         {"Data4__c", record.elements},
                                         {"Data5__c", record.values},
                                         {"Data6__c", record.endTime},
                                         {"UserId__c", learner.userId},
                                         {"LMS_Id__c", learner.userLMSID}});
    // Failures of the two calls before this one never get here, so this text stands for a record
    // that was saved.
    const auto onSaved = [this](const QString&) {
        append("handleSaveResult");
        append("handleSaveResult" + starred("正常書き込み成功"));
    };
    const QString title = "学習記録失敗";
    append("before create");
    learner.conn->create(log, onSaved, failure(learner, title, starred(title) + "\nhandleFault"));
}

void connector_mobile::setConStartTime() {
    // Copied for the same reason as in setConLogs(): the callbacks run later, when another learner
    // may be the current one.
    const Learner learner = m_learners.back();
    m_startFlg = "false";
    append("\nFA->setConStartTime()");

    const auto onTimestamp = [=, this](const QString& timestamp) {
        // The server's time names its zone, and toLocalTime() turns it into the device's:
        // 00:05:03Z becomes 09:05:03 where the clock is nine hours ahead.
        const QString start = dateTimeText(QDateTime::fromString(timestamp, Qt::ISODateWithMs).toLocalTime());
        const auto onSaved = [=, this](const QString&) {
            append("\n●write TimeLogs__c\nsetStartFlg：" + m_startFlg + "\nsetToken：" + start);
        };
        // LMS_Id__c is the key of the upsert, so a new start replaces the learner's earlier start
        // date in place of adding a row.
        learner.conn->upsert(
            "LMS_Id__c",
            CrmRecord("TimeLogs__c", {{"LMS_Id__c", learner.userLMSID}, {"start_date__c", start}}), onSaved,
            failure(learner, "学習開始時間記録失敗", "\n**学習開始時間記録失敗　***\nhandleFault_TimeLogs"));
        // Written before the text of onSaved, since the client answers on a later turn of the
        // event loop. The milliseconds are the three characters after the dot: "09:05:03.120Z"
        // gives "120", and a time without a dot gives nothing.
        append("\nstart_serverms" + timestamp.section('.', 1).left(3) + "\nstar timestampt:" + timestamp +
               "\nstart:" + start);
    };
    const QString title = "サーバから学習開始時間取得失敗";
    learner.conn->getServerTimestamp(onTimestamp,
                                     failure(learner, title, starred(title) + "\nhandleFault_start_date"));
}

void connector_mobile::setConInspectlog(const QString& itemId, const QString& passedTime) {
    // The passed time is read as a number and written back as text for the CRM, while the debug
    // line keeps it as it was given.
    const Learner learner = m_learners.back();
    const CrmRecord log("inspect_log__c", {{"Item_id__c", itemId},
                                           {"LMS_Id__c", learner.userLMSID},
                                           {"Passed_time__c", numberText(toNumber(passedTime))}});
    const QString title = "セーフログ記録失敗";
    learner.conn->create(
        log, [=, this](const QString&) { append("\nsetConInspectlog:" + itemId + "->" + passedTime); },
        failure(learner, title, starred(title) + "\nhandleFault_Inspectlog"));
}

CrmClient::OnFault connector_mobile::failure(const Learner& learner, const QString& title,
                                             const QString& debugText) {
    // The copy capture turns the reference parameters into values, so the handler may outlive
    // them. It also fixes the ids as they are now: the handler for a new session's login is made
    // before the user id is known and logs an empty one.
    return [=, this](const CrmFault& fault) {
        append(debugText);
        write_log(learner, title, fault.dump());
    };
}

void connector_mobile::write_log(const Learner& learner, const QString& title, const QString& detail) {
    // Local time in ISO form has no zone in Qt, so the time is given its offset explicitly:
    // 09:05:03 nine hours ahead of UTC ends in "09:05:03+09:00".
    const QDateTime now = Clock::instance().now();
    const CrmRecord log("FlexErrorLogs__c",
                        {{"name", title},
                         {"msg__c", detail},
                         {"userId__c", learner.userId},
                         {"date__c", now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODate)}});
    // A failed log is noted in the debug text alone. Using failure() here would write a log about
    // the log, and so on for as long as the CRM refuses.
    learner.conn->create(
        log, [this](const QString&) { append("ログ成功時\nhandleLogsResultOK\n"); },
        [this](const CrmFault&) { append("ログ失敗時\nhandleLogsResultNG\n"); });
}

void connector_mobile::append(const QString& debugText) {
    traceLine(debugText);
    // Keeps the newest characters: 19,990 held and 30 added lose the oldest 20.
    m_message = (m_message + debugText).right(longestDebugText);
}

}  // namespace kalvo
