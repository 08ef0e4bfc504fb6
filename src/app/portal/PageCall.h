#pragma once

#include <QJsonValue>
#include <QString>
#include <QUrl>

#include "platform/Result.h"

namespace kalvo {

// A portal page's call to the app, which arrives as a change of location: see docs/portal-protocol.md.
struct PageCall {
    QString method;
    QString argument;
    QString replyName;  // empty when the page wants no answer

    static bool isCall(const QString& location);
    // The error never quotes the call, which may hold the session id.
    static Result<PageCall> read(const QString& location);

    // The script that hands the callback's result to the page.
    QString replyScript(const QJsonValue& result) const;
};

// Whether a page lies at or below an address: the same scheme, host and port, and a path that
// goes on from the address's by whole segments.
bool isPageUnder(const QUrl& page, const QUrl& address);

}  // namespace kalvo
