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

}  // namespace kalvo
