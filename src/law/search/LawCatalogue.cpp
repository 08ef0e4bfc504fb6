#include "law/search/LawCatalogue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/Files.h"

namespace kalvo {
namespace {

QString fileName(const QJsonValue& value) {
    return isBareFileName(value.toString()) ? value.toString() : QString();
}

}  // namespace

Result<LawCatalogue> readLawCatalogue(const QByteArray& json) {
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isArray())
        return Error{"not a JSON array"};

    const QJsonValue first = document[0];
    LawCatalogue catalogue{.dataPathHtml = fileName(first["dataPathHtml"]),
                           .dataPathCss = fileName(first["dataPathCss"]),
                           .dataPathXsl = fileName(first["dataPathXsl"])};
    for (const QJsonValue law : document.array()) {
        catalogue.labels << law["label"].toString();
        catalogue.lawFiles << fileName(law["data"]);
    }
    return catalogue;
}

}  // namespace kalvo
