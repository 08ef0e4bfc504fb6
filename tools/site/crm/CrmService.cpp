#include "site/crm/CrmService.h"

#include <QRegularExpression>
#include <QUuid>

#include "site/crm/PartnerSchema.h"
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

// What the service's clients send with every call, and the site with nothing else.
constexpr std::pair<const char*, const char*> callHeaders[] = {
    {"content-type", "text/xml; charset=UTF-8"},
    {"soapaction", R"("")"},
    {"accept", "text/xml"},
    {"x-salesforce-no-500-sc", "true"},
};

Status checkHttp(const Request& request) {
    if (request.method != "POST")
        return soap::clientError("A call is an HTTP POST, not " + request.method);
    for (const auto& [name, value] : callHeaders) {
        if (!request.headers.contains(name))
            return soap::clientError(QString("No %1 header").arg(name));
        if (request.headers[name] != value)
            return soap::clientError(
                QString("The %1 header is '%2', not '%3'").arg(name, request.headers[name], value));
    }
    return Done{};
}

// The fields of a record, spelt as the schema does. The partner schema has made sure that the
// record holds its type, the fields to null and its Id, in this order, before its fields.
Result<Row> fieldsOf(const SoapCall::Element& record, const ObjectType& type) {
    Row row;
    const auto put = [&](const QString& name, const QString& value) -> Status {
        const auto field = type.field(name);
        if (!field)
            return field.error();
        if (row.contains((*field)->name) || (*field)->name == "Id")
            return Error{"INVALID_FIELD: Cannot set " + (*field)->name + " here"};
        if (const Status read = value.isEmpty() ? Status(Done{}) : (*field)->reads(value); !read)
            return read;
        row[(*field)->name] = value;
        return Done{};
    };
    const auto end = record.children.end();
    auto part = record.children.begin() + 1;
    for (; part != end && part->name == "fieldsToNull"; ++part) {
        if (const Status nulled = put(part->text, {}); !nulled)
            return nulled.error();
    }
    if (part == end || !part->isNil)
        return Error{"INVALID_FIELD: Cannot set Id here"};
    while (++part != end) {
        if (const Status set = put(part->name, part->text); !set)
            return set.error();
    }
    return row;
}

// A reference must hold an Id of its object. The service reports it in the save result.
std::optional<QString> malformedReference(const ObjectType& type, const Row& row) {
    static const QRegularExpression id("^[a-zA-Z0-9]{15}([a-zA-Z0-9]{3})?$");
    for (const FieldType& field : type.fields) {
        const QString value = row.value(field.name);
        if (field.kind != FieldType::Kind::reference || value.isEmpty())
            continue;
        if (!id.match(value).hasMatch() || !value.startsWith((*ObjectType::named(field.refersTo))->idPrefix))
            return "MALFORMED_ID: " + field.name + ": id value of incorrect type: " + value;
    }
    return std::nullopt;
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
    if (const Status sent = checkHttp(request); !sent)
        return sent.error();
    const auto call = SoapCall::read(request.body);
    if (!call)
        return call.error();
    if (request.path == partnerPath && call->serviceNamespace == soap::partnerNamespace) {
        if (const Status shaped = checkPartnerCall(*call); !shaped)
            return shaped.error();
    }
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
    // The partner schema has made sure that a record begins with its type.
    const auto type = ObjectType::named(record.children[0].text);
    const auto row = type ? fieldsOf(record, **type) : type.error();
    if (!row)
        return row.error();
    const QString created = externalIdField.isEmpty() ? QString() : soap::element("created", "false");
    if (const auto malformed = malformedReference(**type, *row))
        return created + soap::saveError(*malformed);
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
        return created + soap::saveError("MISSING_ARGUMENT: No " + externalIdField);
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
