#pragma once

#include <QXmlStreamWriter>

#include "connector/CrmRecord.h"

namespace kalvo {

// Writes the request of one CRM call: the session header, the operation and its parameters in order.
class SoapEnvelope {
public:
    static constexpr char partnerNamespace[] = "urn:partner.soap.sforce.com";
    // Followed by the name of the service.
    static constexpr char apexNamespace[] = "http://soap.sforce.com/schemas/class/";

    SoapEnvelope(const QString& serviceNamespace, const QString& sessionId, const QString& operation);

    void addText(const QString& name, const QString& text);
    void addRecord(const CrmRecord& record);
    // Closes the envelope and gives its UTF-8 text.
    QByteArray finish();

private:
    QString m_namespace;
    QByteArray m_bytes;
    QXmlStreamWriter m_writer{&m_bytes};
};

}  // namespace kalvo
