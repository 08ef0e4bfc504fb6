#include "site/crm/PartnerSchema.h"

#include <QMap>
#include <QRegularExpression>
#include <limits>

#include "site/crm/SoapTexts.h"

namespace kalvo::site {
namespace {

using Element = SoapCall::Element;
using soap::expanded;

enum class Content {
    text,          // a string
    nillableText,  // a string or nil
    recordId,      // nil or the 18 letters and digits of an Id
    record,        // an sObject
    field,         // any element of the record namespace with a plain text
};

// One element of a sequence, or with no name any element of the namespace.
struct Particle {
    QString space;
    QString name;
    Content content = Content::text;
    int least = 1;
    int most = 1;
};

constexpr int unbounded = std::numeric_limits<int>::max();

const QList<Particle> recordParts = {
    {soap::recordNamespace, "type"},
    {soap::recordNamespace, "fieldsToNull", Content::nillableText, 0, unbounded},
    {soap::recordNamespace, "Id", Content::recordId},
    {soap::recordNamespace, {}, Content::field, 0, unbounded},
};

// The parameters of the operations that the app calls.
const QMap<QString, QList<Particle>> operations = {
    {"getUserInfo", {}},
    {"getServerTimestamp", {}},
    {"query", {{soap::partnerNamespace, "queryString"}}},
    {"queryMore", {{soap::partnerNamespace, "queryLocator"}}},
    {"create", {{soap::partnerNamespace, "sObjects", Content::record, 0, unbounded}}},
    {"upsert",
     {{soap::partnerNamespace, "externalIDFieldName"},
      {soap::partnerNamespace, "sObjects", Content::record, 0, unbounded}}},
};

Status checkSequence(const Element& parent, const QList<Particle>& particles);

Status checkContent(const Element& element, Content content) {
    if (content == Content::record)
        return checkSequence(element, recordParts);
    if (!element.children.empty()) {
        const Element& child = element.children.front();
        return soap::clientError("Unexpected element " + expanded(child.space, child.name) +
                                 " during simple type deserialization");
    }
    if (element.isNil && content == Content::text)
        return soap::clientError("Element " + expanded(element.space, element.name) + " is not nillable");
    static const QRegularExpression id("^[a-zA-Z0-9]{18}$");
    if (content == Content::recordId && !element.isNil && !id.match(element.text).hasMatch())
        return soap::clientError("'" + element.text + "' is not a valid value for the type tns:ID");
    return Done{};
}

Status checkSequence(const Element& parent, const QList<Particle>& particles) {
    if (!parent.text.trimmed().isEmpty())
        return soap::textInside(parent.space, parent.name);
    auto child = parent.children.begin();
    for (const Particle& particle : particles) {
        int count = 0;
        const auto fits = [&](const Element& element) {
            return element.space == particle.space &&
                   (particle.name.isEmpty() || element.name == particle.name);
        };
        for (; child != parent.children.end() && count < particle.most && fits(*child); ++child, ++count) {
            if (const Status content = checkContent(*child, particle.content); !content)
                return content;
        }
        if (count >= particle.least)
            continue;
        if (child != parent.children.end())
            return soap::misplaced(child->space, child->name);
        return soap::missing(particle.space, particle.name, expanded(parent.space, parent.name));
    }
    if (child != parent.children.end())
        return soap::misplaced(child->space, child->name);
    return Done{};
}

}  // namespace

Status checkPartnerCall(const SoapCall& call) {
    const auto parameters = operations.find(call.operation);
    if (parameters == operations.end()) {
        return soap::clientError("No operation available for request " +
                                 expanded(call.serviceNamespace, call.operation) +
                                 ", please check the WSDL for the service.");
    }
    return checkSequence({call.serviceNamespace, call.operation, {}, call.parameters}, *parameters);
}

}  // namespace kalvo::site
