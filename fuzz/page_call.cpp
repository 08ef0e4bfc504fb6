// Reads any bytes as a page's new location, and as the JSON inside a call.

#include <QRegularExpression>

#include "app/portal/PageCall.h"
#include "support/Target.h"

using namespace kalvo;

void fuzzing::feed(const QByteArray& bytes) {
    static const QRegularExpression oneCall(R"(\AkalvoBridge\.receive\('[A-Za-z0-9+/=]*'\)\z)");
    for (const QByteArray& location : {bytes, QByteArray("tuoba:[SWVData]" + bytes.toBase64())}) {
        if (const auto call = PageCall::read(location)) {
            require(PageCall::isCall(location), "only a call is read");
            require(oneCall.match(call->replyScript(call->argument)).hasMatch(),
                    "a call cannot change the script that answers it");
        }
    }
}
