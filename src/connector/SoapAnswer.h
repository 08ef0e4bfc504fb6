#pragma once

#include "connector/CrmFault.h"
#include "connector/CrmRecord.h"
#include "platform/Xml.h"

namespace kalvo {

// The CRM's answer to one call, read.
class SoapAnswer {
public:
    SoapAnswer(const QByteArray& bytes, const QString& operation);

    // The fault that the service sent, a save result that says it failed, or a text that is no
    // answer to the operation.
    const std::optional<CrmFault>& fault() const { return m_fault; }
    bool isServiceFault() const { return m_isServiceFault; }

    // A member of the result, or the result's own text when no name is given.
    QString text(std::string_view member = {}) const;
    CrmRecords records() const;

    static CrmFault malformed(const QString& reason) { return {"INVALID_ANSWER", reason, {}}; }

private:
    xml::Document m_document;
    xml::Node m_result;
    std::optional<CrmFault> m_fault;
    bool m_isServiceFault = false;
};

}  // namespace kalvo
