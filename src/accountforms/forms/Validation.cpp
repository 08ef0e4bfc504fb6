#include "accountforms/forms/Validation.h"

#include <QRegularExpression>
#include <algorithm>

namespace kalvo {

void Validation::require(bool holds, const QString& message) {
    if (!holds)
        m_text += message + '\n';
}

void Validation::mail(const QString& address, const QStringList& refusedDomains, const QString& message) {
    static const QRegularExpression pattern(
        "([0-9a-zA-Z]+[-._+&])*[0-9a-zA-Z]+@([-0-9a-zA-Z]+[.])+[a-zA-Z]{2,6}");
    const auto isUnprintable = [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; };
    if (address.count('@') != 1 || std::ranges::any_of(address, isUnprintable) || !address.contains(pattern))
        return require(false, message);
    const QString domain = address.section('@', 1).toLower();
    require(!refusedDomains.contains(domain), message + domain + "でのメールアドレス登録はできません。");
}

void Validation::phone(const QString& number, const QString& message) {
    static const QRegularExpression pattern("[0-9]{2,4}-[0-9]{2,4}-[0-9]{2,4}");
    require(number.contains(pattern), message);
}

void Validation::postalCode(const QString& code, const QString& message) {
    static const QRegularExpression pattern("[0-9]{3}-[0-9]{4}");
    require(code.contains(pattern), message);
}

}  // namespace kalvo
