#include "site/crm/SoapTexts.h"

namespace kalvo::site::soap {
namespace {

Response envelope(const QString& namespaces, const QString& body) {
    const QString text =
        QString(R"(<?xml version="1.0" encoding="UTF-8"?><soapenv:Envelope xmlns:soapenv="%1" )"
                R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" %2>)"
                "<soapenv:Body>%3</soapenv:Body></soapenv:Envelope>")
            .arg(envelopeNamespace, namespaces, body);
    return {.contentType = "text/xml; charset=UTF-8", .body = text.toUtf8()};
}

}  // namespace

Error clientError(const QString& message) {
    return {clientCode + QString(": ") + message};
}

QString expanded(const QString& space, const QString& name) {
    return '{' + space + '}' + name;
}

Error misplaced(const QString& space, const QString& name) {
    return clientError("Element " + expanded(space, name) + " invalid at this location");
}

Error missing(const QString& space, const QString& name, const QString& parent) {
    return clientError("Element " + expanded(space, name) + " is missing in " + parent);
}

Error textInside(const QString& space, const QString& name) {
    return clientError("Text is not allowed in element " + expanded(space, name));
}

QString element(const QString& name, const QString& text) {
    if (text.isEmpty())
        return '<' + name + R"( xsi:nil="true"/>)";
    return '<' + name + '>' + text.toHtmlEscaped() + "</" + name + '>';
}

QString saveError(const QString& error) {
    return "<errors>" + element("message", error.section(": ", 1)) +
           element("statusCode", error.section(": ", 0, 0)) + "</errors>" + element("id", {}) +
           element("success", "false");
}

Response result(const QString& operation, const QString& content, const QString& serviceNamespace) {
    return envelope(QString(R"(xmlns="%1" xmlns:sf="%2")").arg(serviceNamespace, recordNamespace),
                    QString("<%1Response><result>%2</result></%1Response>").arg(operation, content));
}

Response fault(const QString& error) {
    const QString code = error.section(": ", 0, 0);
    if (code == clientCode) {
        return envelope({}, "<soapenv:Fault>" + element("faultcode", code) +
                                element("faultstring", error.section(": ", 1)) + "</soapenv:Fault>");
    }
    return envelope(R"(xmlns:sf="urn:fault.partner.soap.sforce.com")",
                    "<soapenv:Fault>" + element("faultcode", "sf:" + code) + element("faultstring", error) +
                        "<detail><sf:UnexpectedErrorFault>" + element("sf:exceptionCode", code) +
                        element("sf:exceptionMessage", error.section(": ", 1)) +
                        "</sf:UnexpectedErrorFault></detail></soapenv:Fault>");
}

}  // namespace kalvo::site::soap
