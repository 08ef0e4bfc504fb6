#pragma once

#include "platform/Result.h"
#include "site/Exchange.h"

// The pieces of the CRM's answers.
namespace kalvo::site::soap {

inline constexpr char envelopeNamespace[] = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr char partnerNamespace[] = "urn:partner.soap.sforce.com";
inline constexpr char recordNamespace[] = "urn:sobject.partner.soap.sforce.com";
inline constexpr char apexNamespace[] = "http://soap.sforce.com/schemas/class/FlexWebService";
inline constexpr char instanceNamespace[] = "http://www.w3.org/2001/XMLSchema-instance";

// The code of the faults that the SOAP layer sends before the service sees the call: for a request
// that is not sent as the service's clients send it or does not follow its schema. They carry no detail.
inline constexpr char clientCode[] = "soapenv:Client";
Error clientError(const QString& message);
// An element's name as the faults give it: "{namespace}name".
QString expanded(const QString& space, const QString& name);
// The client faults for an element that the schema does not allow where it stands, for one that it
// wants in `parent` (an expanded name), and for text in an element that holds only elements.
Error misplaced(const QString& space, const QString& name);
Error missing(const QString& space, const QString& name, const QString& parent);
Error textInside(const QString& space, const QString& name);

// Nil when the text is empty.
QString element(const QString& name, const QString& text);
// The content of a failed save result. Errors read "CODE: message".
QString saveError(const QString& error);

Response result(const QString& operation, const QString& content,
                const QString& serviceNamespace = partnerNamespace);
// Errors with the client code become client faults, the others the service's own.
Response fault(const QString& error);

}  // namespace kalvo::site::soap
