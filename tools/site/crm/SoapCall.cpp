#include "site/crm/SoapCall.h"

#include <QXmlStreamReader>

#include "site/crm/SoapTexts.h"

namespace kalvo::site {
namespace {

using Element = SoapCall::Element;

Element readElement(QXmlStreamReader& reader, int depth) {
    Element element{reader.namespaceUri().toString(), reader.name().toString()};
    if (depth > 10)
        reader.raiseError("Nested too deeply");
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::EndElement) {
        if (reader.isStartElement())
            element.children.push_back(readElement(reader, depth + 1));
        else if (reader.isCharacters())
            element.text += reader.text();
    }
    return element;
}

Element childOf(const Element& parent, const QString& space, const QString& name) {
    for (const Element& child : parent.children) {
        if (child.space == space && child.name == name)
            return child;
    }
    return {};
}

}  // namespace

Result<SoapCall> SoapCall::read(const QByteArray& bytes) {
    QXmlStreamReader reader(bytes);
    Element document;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            document.children.push_back(readElement(reader, 0));
    }
    if (reader.hasError())
        return Error{"INVALID_XML: " + reader.errorString()};

    const Element envelope = childOf(document, soap::envelopeNamespace, "Envelope");
    const Element body = childOf(envelope, soap::envelopeNamespace, "Body");
    if (body.children.size() != 1)
        return Error{"INVALID_XML: An envelope's body holds exactly one operation"};
    const Element& operation = body.children.front();
    const Element header = childOf(envelope, soap::envelopeNamespace, "Header");
    const Element session =
        childOf(childOf(header, operation.space, "SessionHeader"), operation.space, "sessionId");
    return SoapCall{operation.space, session.text, operation.name, operation.children};
}

bool SoapCall::takes(const QStringList& names) const {
    return std::ranges::equal(parameters, names, [this](const Element& parameter, const QString& name) {
        return parameter.space == serviceNamespace && parameter.name == name;
    });
}

}  // namespace kalvo::site
