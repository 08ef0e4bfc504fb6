/*
 * Writes a request front to back into one byte array. The constructor writes the header and leaves
 * the body and the operation element open, addText() and addRecord() put parameters into that
 * element, and finish() closes what is open. Parameters appear in the order of the calls, and
 * nothing may be added after finish().
 */
#include "connector/SoapEnvelope.h"

namespace kalvo {
namespace {

constexpr char soapNamespace[] = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr char instanceNamespace[] = "http://www.w3.org/2001/XMLSchema-instance";
constexpr char recordNamespace[] = "urn:sobject.partner.soap.sforce.com";

}  // namespace

SoapEnvelope::SoapEnvelope(const QString& serviceNamespace, const QString& sessionId,
                           const QString& operation)
    : m_namespace(serviceNamespace) {
    // Namespaces declared before an element is started go onto the next one, so all four stand on
    // the Envelope and the elements below use them without declaring them again.
    m_writer.writeStartDocument();
    m_writer.writeNamespace(soapNamespace, "se");
    m_writer.writeNamespace(instanceNamespace, "xsi");
    m_writer.writeNamespace(recordNamespace, "sf");
    m_writer.writeDefaultNamespace(m_namespace);
    m_writer.writeStartElement(soapNamespace, "Envelope");

    m_writer.writeStartElement(soapNamespace, "Header");
    m_writer.writeStartElement(m_namespace, "SessionHeader");
    // The default namespace is that of the service called, so the session header belongs to the
    // partner API or to the Apex service as the case may be.
    addText("sessionId", sessionId);
    m_writer.writeEndElement();
    m_writer.writeEndElement();

    m_writer.writeStartElement(soapNamespace, "Body");
    m_writer.writeStartElement(m_namespace, operation);
}

void SoapEnvelope::addText(const QString& name, const QString& text) {
    m_writer.writeTextElement(m_namespace, name, text);
}

void SoapEnvelope::addRecord(const CrmRecord& record) {
    // The service's schema fixes this order, and wants the Id element also of a new record.
    m_writer.writeStartElement(m_namespace, "sObjects");
    m_writer.writeTextElement(recordNamespace, "type", record.type());
    // Null fields are sent by name and the others by value, in two passes. A record with A = "1"
    // and B = null gives type, fieldsToNull with B, the nil Id and then A. An empty text is no
    // null: it goes out as an empty element.
    for (const auto& [name, value] : record.fields()) {
        if (!value)
            m_writer.writeTextElement(recordNamespace, "fieldsToNull", name);
    }
    // The attribute lands on the element just written, so nothing may come between these two
    // calls.
    m_writer.writeEmptyElement(recordNamespace, "Id");
    m_writer.writeAttribute(instanceNamespace, "nil", "true");
    for (const auto& [name, value] : record.fields()) {
        if (value)
            m_writer.writeTextElement(recordNamespace, name, *value);
    }
    m_writer.writeEndElement();
}

QByteArray SoapEnvelope::finish() {
    // Ends the operation, the Body and the Envelope, which the constructor left open.
    m_writer.writeEndDocument();
    return m_bytes;
}

}  // namespace kalvo
