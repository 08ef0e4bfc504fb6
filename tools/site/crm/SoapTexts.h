#pragma once

#include "site/Exchange.h"

// The pieces of the CRM's answers.
namespace kalvo::site::soap {

inline constexpr char envelopeNamespace[] = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr char partnerNamespace[] = "urn:partner.soap.sforce.com";
inline constexpr char recordNamespace[] = "urn:sobject.partner.soap.sforce.com";
inline constexpr char apexNamespace[] = "http://soap.sforce.com/schemas/class/FlexWebService";

// Nil when the text is empty.
QString element(const QString& name, const QString& text);
// The content of a failed save result. Errors read "CODE: message".
QString saveError(const QString& error);

Response result(const QString& operation, const QString& content,
                const QString& serviceNamespace = partnerNamespace);
Response fault(const QString& error);

}  // namespace kalvo::site::soap
