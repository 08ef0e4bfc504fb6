#pragma once

#include <QStringList>
#include <vector>

#include "platform/Result.h"

namespace kalvo::site {

// A request to the CRM. Unlike the app, which is lenient with what it reads, this holds the sender
// to well-formed XML and to the envelope's schema: a header, if any, then a body that holds one
// operation, and a session header that holds only the session id.
struct SoapCall {
    struct Element {
        QString space;
        QString name;
        QString text;  // its own, without that of its children
        std::vector<Element> children;
        bool isNil = false;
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
