#include "accountforms/forms/FormData.h"

#include <QRegularExpression>

#include "accountforms/forms/StringHelper.h"

namespace kalvo {

QString FormData::value(const QString& id) const {
    return StringHelper::trim(mydata.value(id));
}

QString FormData::joined(const QString& id, int parts, const QString& separator) const {
    QStringList values;
    for (int part = 1; part <= parts; ++part)
        values << value(id + QString::number(part));
    return values.join(separator);
}

Choice FormData::chosenPrefecture() const {
    return StateData.value(value("New_Address1__c").toInt());
}

QString replaceTemplate(const QString& body, const QHash<QString, CrmText>& tokens) {
    static const QRegularExpression token(R"(\{!Case2__c\.(\w+)\})");
    QString text;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : token.globalMatch(body)) {
        text += body.mid(copied, match.capturedStart() - copied);
        text += tokens.value(match.captured(1)).value_or(match.captured());
        copied = match.capturedEnd();
    }
    return text + body.mid(copied);
}

}  // namespace kalvo
