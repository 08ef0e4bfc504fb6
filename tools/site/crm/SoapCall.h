#pragma once

#include <QStringList>
#include <vector>

#include "platform/Result.h"

namespace kalvo::site {

// A request to the CRM. Unlike the app, which is lenient with what it reads, this holds the sender
// to well-formed XML and the right namespaces.
struct SoapCall {
    struct Element {
        QString space;
        QString name;
        QString text;
        std::vector<Element> children;
    };

    QString serviceNamespace;
    QString sessionId;
    QString operation;
    std::vector<Element> parameters;

    static Result<SoapCall> read(const QByteArray& bytes);

    // Whether the parameters are exactly these, in this order.
    bool takes(const QStringList& names) const;
};

}  // namespace kalvo::site
