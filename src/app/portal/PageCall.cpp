#include "app/portal/PageCall.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <optional>

namespace kalvo {
namespace {

std::optional<QByteArray> payloadOf(const QString& location) {
    const QByteArray plain = QByteArray::fromPercentEncoding(location.toUtf8());
    for (const QByteArray start : {"tuoba:[SWVData]", "about:[SWVData]"}) {
        if (plain.startsWith(start))
            return plain.mid(start.size());
    }
    return std::nullopt;
}

int portOf(const QUrl& url) {
    return url.port(url.scheme() == "https" ? 443 : url.scheme() == "http" ? 80 : -1);
}

}  // namespace

bool PageCall::isCall(const QString& location) {
    return payloadOf(location).has_value();
}

Result<PageCall> PageCall::read(const QString& location) {
    const auto json = QByteArray::fromBase64Encoding(payloadOf(location).value_or(QByteArray()),
                                                     QByteArray::AbortOnBase64DecodingErrors);
    const QJsonObject call = json ? QJsonDocument::fromJson(*json).object() : QJsonObject();
    if (!call["method"].isString() || !call["arguments"].isArray())
        return Error{"no JSON object with a method and its arguments"};
    const QJsonValue argument = call["arguments"][0];
    if (argument.isArray() || argument.isObject())
        return Error{"the argument is no text"};
    return PageCall{call["method"].toString(), argument.toVariant().toString(), call["callBack"].toString()};
}

QString PageCall::replyScript(const QJsonValue& result) const {
    const QJsonObject reply{{"method", replyName}, {"arguments", QJsonArray{result}}};
    return "kalvoBridge.receive('" + QJsonDocument(reply).toJson(QJsonDocument::Compact).toBase64() + "')";
}

bool isPageUnder(const QUrl& page, const QUrl& address) {
    if (page.host().isEmpty() || page.scheme() != address.scheme() || page.host() != address.host() ||
        portOf(page) != portOf(address))
        return false;
    const QString path = page.adjusted(QUrl::NormalizePathSegments).path(QUrl::FullyEncoded);
    QString folder = address.path(QUrl::FullyEncoded);
    if (!folder.endsWith('/'))
        folder += '/';
    return path.startsWith(folder) || path + '/' == folder;
}

}  // namespace kalvo
