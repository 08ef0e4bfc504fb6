/*
 * Sends CRM calls and turns their answers into callbacks. Partner operations go through
 * callPartner() and Apex services through execute(); both build an envelope with the session that
 * login() stored and meet in post(), which gives the call its own Transport, reads the body as a
 * SoapAnswer and picks the result or the fault callback. A query takes this path once per batch,
 * by way of fetchBatch(). login() comes first, as the other calls need its session and server URL.
 */
#include "connector/CrmClient.h"

#include <QUrl>

#include "connector/SoapAnswer.h"
#include "connector/SoapEnvelope.h"
#include "connector/Soql.h"
#include "connector/Transport.h"

namespace kalvo {
namespace {

// Calling an empty std::function throws, so callbacks that a user may leave out go through here.
template <typename Callback, typename... Arguments>
void report(const Callback& callback, const Arguments&... arguments) {
    if (callback)
        callback(arguments...);
}

// The closure keeps the view and not a copy of the name, so `member` must outlive the call. The
// callers pass literals, or an empty view for the result's own text.
auto reportingMember(std::string_view member, CrmClient::OnText onText) {
    return [member, onText = std::move(onText)](const SoapAnswer& answer) {
        report(onText, answer.text(member));
    };
}

// Servers quote the request in some of their messages.
CrmFault without(const QString& sessionId, CrmFault fault) {
    // QString::replace() with an empty search text would put the stars between all the characters.
    if (!sessionId.isEmpty()) {
        for (QString* text : {&fault.code, &fault.description, &fault.detail})
            text->replace(sessionId, "***");
    }
    return fault;
}

}  // namespace

CrmClient::CrmClient(QStringList siteHosts, QObject* parent)
    : QObject(parent), m_siteHosts(std::move(siteHosts)) {}

void CrmClient::login(const QString& sessionId, const QString& serverUrl, std::function<void()> onAccepted,
                      OnFault onFault) {
    // Stored before the CRM has answered, because getUserInfo() reads them to build its request.
    // They stay when the session is refused.
    m_sessionId = sessionId;
    m_serverUrl = serverUrl;
    // The API has no call that only tries a session; this is the cheapest that needs one.
    getUserInfo([onAccepted = std::move(onAccepted)](const QString&) { report(onAccepted); },
                std::move(onFault));
}

void CrmClient::getUserInfo(OnText onUserId, OnFault onFault) {
    callPartner("getUserInfo", {}, reportingMember("userId", std::move(onUserId)), std::move(onFault));
}

void CrmClient::query(const QString& soql, OnRecords onRecords, OnFault onFault) {
    fetchBatch("query", "queryString", soql, {}, std::move(onRecords), std::move(onFault));
}

void CrmClient::queryLmsId(const QString& userId, OnRecords onUsers, OnFault onFault) {
    query("Select LMS_Id__c from User where Id=" + soqlQuoted(userId), std::move(onUsers),
          std::move(onFault));
}

void CrmClient::fetchBatch(const QString& operation, const QString& parameter, const QString& value,
                           CrmRecords earlier, OnRecords onRecords, OnFault onFault) {
    // The lambda owns the records gathered so far, and is mutable so that it can add this batch
    // and move them all on to the next request. The order of the batches is kept.
    auto onAnswer = [=, this, records = std::move(earlier)](const SoapAnswer& answer) mutable {
        std::ranges::move(answer.records(), std::back_inserter(records));
        const QString locator = answer.text("queryLocator");
        // With 4500 records in batches of 2000, the first two answers say "false" and name a
        // locator, and the third says "true" and reports all 4500. A missing locator, or the one
        // just used, would never lead to an end, so it becomes a fault and the records gathered
        // are dropped.
        if (answer.text("done") == "true")
            report(onRecords, records);
        else if (locator.isEmpty() || locator == value)
            report(onFault, SoapAnswer::malformed("An unfinished result without a next batch"));
        else
            fetchBatch("queryMore", "queryLocator", locator, std::move(records), onRecords, onFault);
    };
    // Capturing by reference is enough: callPartner() runs this before it returns. The answer
    // callback runs later and has to hold copies.
    const auto writeBody = [&](SoapEnvelope& envelope) { envelope.addText(parameter, value); };
    callPartner(operation, writeBody, std::move(onAnswer), onFault);
}

void CrmClient::create(const CrmRecord& record, OnText onId, OnFault onFault) {
    const auto writeBody = [&](SoapEnvelope& envelope) { envelope.addRecord(record); };
    callPartner("create", writeBody, reportingMember("id", std::move(onId)), std::move(onFault));
}

void CrmClient::upsert(const QString& externalIdField, const CrmRecord& record, OnText onId,
                       OnFault onFault) {
    const auto writeBody = [&](SoapEnvelope& envelope) {
        envelope.addText("externalIDFieldName", externalIdField);
        envelope.addRecord(record);
    };
    callPartner("upsert", writeBody, reportingMember("id", std::move(onId)), std::move(onFault));
}

void CrmClient::getServerTimestamp(OnText onTimestamp, OnFault onFault) {
    callPartner("getServerTimestamp", {}, reportingMember("timestamp", std::move(onTimestamp)),
                std::move(onFault));
}

void CrmClient::execute(const QString& service, const QString& method, const Parameters& parameters,
                        OnText onResult, OnFault onFault) {
    // An Apex service has its own namespace, which ends in its name, and its method takes the
    // place of the operation.
    SoapEnvelope envelope(SoapEnvelope::apexNamespace + service, m_sessionId, method);
    for (const auto& [name, value] : parameters)
        envelope.addText(name, value);
    // Only the scheme, host and port of the login URL are used; its path leads to the partner API.
    const QUrl server(m_serverUrl);
    post(server.scheme() + "://" + server.authority() + "/services/Soap/class/" + service, method,
         envelope.finish(), reportingMember({}, std::move(onResult)), std::move(onFault));
}

void CrmClient::callPartner(const QString& operation, const WriteBody& writeBody, OnAnswer onAnswer,
                            OnFault onFault) {
    SoapEnvelope envelope(SoapEnvelope::partnerNamespace, m_sessionId, operation);
    // Operations without parameters pass an empty function, and their element stays empty.
    if (writeBody)
        writeBody(envelope);
    post(m_serverUrl, operation, envelope.finish(), std::move(onAnswer), std::move(onFault));
}

void CrmClient::post(const QString& url, const QString& operation, const QByteArray& envelope,
                     OnAnswer onAnswer, OnFault onFault) {
    // As a child of the client the transport dies with it, which abandons the request and keeps
    // the callbacks below from running on a deleted client.
    auto* transport = new Transport(url, m_siteHosts, this);
    connect(transport, &Transport::sendRequest, this, &CrmClient::sendRequest);
    // The session id is copied as it was when sending. A login() made meanwhile changes the
    // member, and without() would then miss the id that this answer may quote.
    transport->send(
        envelope, [=, sessionId = m_sessionId](Result<QByteArray> body, const QByteArray& errorBody) {
            // Deleted later because this code is still being run by the transport.
            transport->deleteLater();
            // A failed request can still carry a SOAP fault in its error body, and that says more
            // than the HTTP error. So the body is read in both cases, and TRANSPORT_ERROR is
            // reported just when it holds no such fault.
            const SoapAnswer answer(body ? *body : errorBody, operation);
            if (!body && !answer.isServiceFault())
                report(onFault, without(sessionId, {"TRANSPORT_ERROR", body.error().message, {}}));
            else if (answer.fault())
                report(onFault, without(sessionId, *answer.fault()));
            else
                onAnswer(answer);
        });
}

}  // namespace kalvo
