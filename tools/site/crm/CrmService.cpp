#include "site/crm/CrmService.h"

#include <QUuid>

#include "site/crm/QueryRunner.h"
#include "site/crm/SoapTexts.h"

namespace kalvo::site {
namespace {

QString newToken() {
    return QUuid::createUuid().toString(QUuid::Id128);
}

Error unknownOperation(const SoapCall& call) {
    return {"INVALID_OPERATION: No operation " + call.operation + " takes these parameters"};
}

// The fields that follow a record's type, spelt as the schema does.
Result<Row> fieldsOf(const SoapCall::Element& record, const ObjectType& type) {
    Row row;
    for (auto part = record.children.begin() + 1; part != record.children.end(); ++part) {
        if (part->name == "Id" && part->text.isEmpty())
            continue;
        const bool isNulled = part->name == "fieldsToNull";
        const auto field = type.field(isNulled ? part->text : part->name);
        if (!field)
            return field.error();
        if (row.contains((*field)->name) || (*field)->name == "Id")
            return Error{"INVALID_FIELD: Cannot set " + (*field)->name + " here"};
        row[(*field)->name] = isNulled ? QString() : part->text;
    }
    return row;
}

}  // namespace

QString CrmService::openSession(const QString& lmsId) {
    const Row user = m_tables.find("User", "LMS_Id__c", lmsId);
    if (user.isEmpty())
        return {};
    const QString sessionId = "00D000000000001!" + newToken();
    m_userIds[sessionId] = user["Id"];
    return sessionId;
}

Row CrmService::userOf(const QString& sessionId) const {
    return m_tables.find("User", "Id", m_userIds.value(sessionId));
}

Response CrmService::answer(const Request& request) {
    const Result<QString> content = perform(request);
    if (content) {
        return soap::result(request.operation, *content,
                            request.path == apexPath ? soap::apexNamespace : soap::partnerNamespace);
    }
    Response fault = soap::fault(content.error().message);
    if (request.headers.value("x-salesforce-no-500-sc") != "true")
        fault.status = 500;
    return fault;
}

Result<QString> CrmService::perform(const Request& request) {
    if (request.method != "POST" || !request.headers.value("content-type").startsWith("text/xml") ||
        !request.headers.contains("soapaction"))
        return Error{"INVALID_REQUEST: A call is a POST of text/xml with a SOAPAction header"};
    const auto call = SoapCall::read(request.body);
    if (!call)
        return call.error();
    if (!m_userIds.contains(call->sessionId))
        return Error{"INVALID_SESSION_ID: Invalid Session ID found in SessionHeader: " + call->sessionId};
    if (request.path == partnerPath && call->serviceNamespace == soap::partnerNamespace)
        return performPartner(*call);
    if (request.path == apexPath && call->serviceNamespace == soap::apexNamespace)
        return performApex(*call);
    return Error{"INVALID_OPERATION: No service " + call->serviceNamespace + " at " + request.path};
}

Result<QString> CrmService::performPartner(const SoapCall& call) {
    const auto& parameters = call.parameters;
    if (call.operation == "getUserInfo" && call.takes({})) {
        return soap::element("userFullName", userOf(call.sessionId).value("Name")) +
               soap::element("userId", m_userIds[call.sessionId]);
    }
    if (call.operation == "getServerTimestamp" && call.takes({}))
        return soap::element("timestamp", serverTimestamp());
    if (call.operation == "query" && call.takes({"queryString"})) {
        const auto query = Query::parse(parameters[0].text);
        if (!query)
            return query.error();
        return batchFrom({runQuery(*query, m_tables)});
    }
    if (call.operation == "queryMore" && call.takes({"queryLocator"})) {
        if (!m_cursors.contains(parameters[0].text))
            return Error{"INVALID_QUERY_LOCATOR: invalid query locator"};
        return batchFrom(m_cursors.take(parameters[0].text));
    }
    if (call.operation == "create" && call.takes({"sObjects"}))
        return save(parameters[0], {});
    if (call.operation == "upsert" && call.takes({"externalIDFieldName", "sObjects"}))
        return save(parameters[1], parameters[0].text);
    return unknownOperation(call);
}

Result<QString> CrmService::performApex(const SoapCall& call) {
    const auto& parameters = call.parameters;
    if (call.operation == "email2" && call.takes({"e", "s", "b"})) {
        if (!parameters[0].text.contains('@'))
            return Error{"INVALID_EMAIL_ADDRESS: " + parameters[0].text};
        m_mails.append({parameters[0].text, parameters[1].text, parameters[2].text});
        return QString("true");
    }
    if (call.operation == "copyCase2" && call.takes({"ids"})) {
        Row request = m_tables.find("Case2_temp__c", "Id", parameters[0].text);
        if (request.remove("Id") == 0)
            return Error{"INVALID_ID_FIELD: No request record has the id '" + parameters[0].text + "'"};
        return m_tables.insert("Case2__c", request);
    }
    return unknownOperation(call);
}

Result<QString> CrmService::save(const SoapCall::Element& record, const QString& externalIdField) {
    const auto& parts = record.children;
    if (parts.empty() || parts[0].name != "type" || parts[0].space != soap::recordNamespace)
        return Error{"INVALID_TYPE: A record begins with its type"};
    const auto type = ObjectType::named(parts[0].text);
    const auto row = type ? fieldsOf(record, **type) : type.error();
    if (!row)
        return row.error();
    const QString& object = (*type)->name;
    const auto saved = [](const QString& id) {
        return soap::element("id", id) + soap::element("success", "true");
    };
    if (externalIdField.isEmpty())
        return saved(m_tables.insert(object, *row));

    const auto key = (*type)->field(externalIdField);
    if (!key)
        return key.error();
    const QString keyValue = row->value((*key)->name);
    if (keyValue.isEmpty())
        return soap::element("created", "false") + soap::saveError("MISSING_ARGUMENT: No " + externalIdField);
    const QString id = m_tables.find(object, (*key)->name, keyValue).value("Id");
    if (id.isEmpty())
        return soap::element("created", "true") + saved(m_tables.insert(object, *row));
    m_tables.update(object, id, *row);
    return soap::element("created", "false") + saved(id);
}

QString CrmService::batchFrom(Cursor cursor) {
    const QString records = cursor.records.mid(cursor.next, m_batchSize).join(QString());
    cursor.next += m_batchSize;
    const bool isDone = cursor.next >= cursor.records.size();
    const QString locator = isDone ? QString() : newToken();
    if (!isDone)
        m_cursors[locator] = cursor;
    return soap::element("done", isDone ? "true" : "false") + soap::element("queryLocator", locator) +
           records + soap::element("size", QString::number(cursor.records.size()));
}

}  // namespace kalvo::site
