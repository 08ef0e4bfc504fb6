#include "site/crm/SoapCall.h"

#include <QXmlStreamReader>

#include "site/crm/SoapTexts.h"

namespace kalvo::site {
namespace {

using Element = SoapCall::Element;

Element readElement(QXmlStreamReader& reader, int depth) {
    const QStringView nil = reader.attributes().value(soap::instanceNamespace, "nil");
    Element element{
        reader.namespaceUri().toString(), reader.name().toString(), {}, {}, nil == u"true" || nil == u"1"};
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

bool is(const Element& element, const QString& space, const QString& name) {
    return element.space == space && element.name == name;
}

Status holdsNoText(const Element& element) {
    if (!element.text.trimmed().isEmpty())
        return soap::textInside(element.space, element.name);
    return Done{};
}

// Whether the element holds only elements, and these with the names given, one each, in this order.
Status holdsOnly(const Element& element, const QString& space, const QStringList& names) {
    if (const Status text = holdsNoText(element); !text)
        return text;
    for (size_t i = 0; i < element.children.size(); ++i) {
        const Element& child = element.children[i];
        if (qsizetype(i) >= names.size() || !is(child, space, names[qsizetype(i)]))
            return soap::misplaced(child.space, child.name);
    }
    if (element.children.size() < size_t(names.size()))
        return soap::missing(space, names[qsizetype(element.children.size())],
                             soap::expanded(element.space, element.name));
    return Done{};
}

}  // namespace

Result<SoapCall> SoapCall::read(const QByteArray& bytes) {
    QXmlStreamReader reader(bytes);
    Element document;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement)
            document.children.push_back(readElement(reader, 0));
    }
    if (reader.hasError() || document.children.empty())
        return Error{"INVALID_XML: " + reader.errorString()};

    const Element& envelope = document.children.front();
    const bool hasHeader = !envelope.children.empty() && envelope.children[0].name == "Header";
    const QStringList parts = hasHeader ? QStringList{"Header", "Body"} : QStringList{"Body"};
    if (!is(envelope, soap::envelopeNamespace, "Envelope"))
        return soap::misplaced(envelope.space, envelope.name);
    if (const Status shape = holdsOnly(envelope, soap::envelopeNamespace, parts); !shape)
        return shape.error();

    const Element& body = envelope.children.back();
    if (body.children.size() != 1)
        return soap::clientError("An envelope's body holds exactly one operation");
    const Element& operation = body.children.front();
    for (const Element* part : {&body, &operation}) {
        if (const Status text = holdsNoText(*part); !text)
            return text.error();
    }

    QString sessionId;
    for (const Element& block : hasHeader ? envelope.children[0].children : std::vector<Element>()) {
        if (!is(block, operation.space, "SessionHeader"))
            continue;
        if (const Status shape = holdsOnly(block, operation.space, {"sessionId"}); !shape)
            return shape.error();
        if (!block.children[0].children.empty())
            return soap::misplaced(block.children[0].children[0].space, block.children[0].children[0].name);
        sessionId = block.children[0].text;
    }
    return SoapCall{operation.space, sessionId, operation.name, operation.children};
}

bool SoapCall::takes(const QStringList& names) const {
    return std::ranges::equal(parameters, names, [this](const Element& parameter, const QString& name) {
        return parameter.space == serviceNamespace && parameter.name == name;
    });
}

}  // namespace kalvo::site
