/*
 * Reads a SOAP answer in two stages. The constructor parses the bytes, finds the result element of
 * the operation and settles whether the answer is a fault; text() and records() then read from
 * that element on demand. Related records are flattened into their parent by readFields(), so a
 * CrmRecord holds no nested records.
 */
#include "connector/SoapAnswer.h"

namespace kalvo {
namespace {

// The query language follows relations no further than this.
constexpr int deepestRelation = 5;
// Far more than any query selects. Each field is compared with all before it.
constexpr size_t mostFields = 200;

QString nameOf(xml::Node node) {
    const std::string_view name = xml::localName(node);
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

// Untrimmed: the line breaks around a mail's body belong to it.
QString valueOf(xml::Node node) {
    return QString::fromUtf8(node.text().get());
}

// A selected Id comes twice and is kept once.
void readFields(xml::Node node, const QString& prefix, int depth, CrmRecord& record) {
    for (const xml::Node field : node.children()) {
        // Nested calls fill the same record, so the limit counts the fields of all its relations
        // together.
        if (record.fields().size() >= mostFields)
            return;
        // The type is already held by the record itself, or merely marks a relation.
        if (field.type() != pugi::node_element || xml::localName(field) == "type")
            continue;
        const QString name = prefix + nameOf(field);
        // A nil field becomes null only if the record has no value for it yet. An Id that comes
        // once with text and once as nil keeps its text, in whichever order they come.
        const QString nil = xml::attribute(field, "nil");
        if (nil == "true" || nil == "1")
            record.set(name, record.value(name));
        else if (!xml::child(field, "type"))
            record.set(name, valueOf(field));
        else if (depth < deepestRelation)
            readFields(field, name + '.', depth + 1, record);
    }
}

CrmFault serviceFault(xml::Node fault) {
    // The first element inside detail is the service's own exception; its members become "name:
    // text" pairs.
    QStringList detail;
    for (const xml::Node part : xml::child(fault, "detail").first_child().children())
        detail << nameOf(part) + ": " + xml::text(part);
    return {xml::text(xml::child(fault, "faultcode")), xml::text(xml::child(fault, "faultstring")),
            detail.join(", ")};
}

CrmFault saveFault(xml::Node result) {
    const xml::Node error = xml::child(result, "errors");
    QStringList fields;
    for (const xml::Node field : xml::children(error, "fields"))
        fields << xml::text(field);
    return {xml::text(xml::child(error, "statusCode")), xml::text(xml::child(error, "message")),
            fields.join(", ")};
}

}  // namespace

SoapAnswer::SoapAnswer(const QByteArray& bytes, const QString& operation) {
    // The extra flag keeps text that is nothing but white space when it is all that an element
    // holds. By default pugixml drops it, and a field with a single line break would read as
    // empty.
    const auto document = xml::parse(bytes, pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!document) {
        m_fault = malformed(document.error().message);
        return;
    }
    // m_result is a handle into this document and is valid only as long as the document lives.
    m_document = *document;
    const xml::Node body = xml::child(xml::child(*m_document, "Envelope"), "Body");
    const xml::Node response = xml::child(body, (operation + "Response").toStdString());
    m_result = xml::child(response, "result");

    // The order matters: a fault takes the place of the response element, so testing for the
    // response first would call each service fault malformed. The success test comes last as it
    // reads m_result, and it concerns just the two operations that return a save result.
    if (const xml::Node fault = xml::child(body, "Fault")) {
        m_fault = serviceFault(fault);
        m_isServiceFault = true;
    } else if (!response) {
        m_fault = malformed("Not an answer to " + operation);
    } else if ((operation == "create" || operation == "upsert") && text("success") != "true") {
        m_fault = m_result ? saveFault(m_result) : malformed("No save result");
    }
}

QString SoapAnswer::text(std::string_view member) const {
    return xml::text(member.empty() ? m_result : xml::child(m_result, member));
}

CrmRecords SoapAnswer::records() const {
    CrmRecords records;
    // Each record is made in place with its type and then filled, starting with no prefix at depth
    // 0.
    for (const xml::Node node : xml::children(m_result, "records")) {
        // An empty result may carry one nil record.
        if (const xml::Node type = xml::child(node, "type"))
            readFields(node, {}, 0, records.emplace_back(xml::text(type)));
    }
    return records;
}

}  // namespace kalvo
