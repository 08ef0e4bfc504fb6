#pragma once

#include <QStringList>

namespace kalvo {

// Collects the messages of a form's checks. The patterns need only occur somewhere in a value.
class Validation {
public:
    void require(bool holds, const QString& message);
    void mail(const QString& address, const QStringList& refusedDomains, const QString& message);
    // The parts joined with "-".
    void phone(const QString& number, const QString& message);
    void postalCode(const QString& code, const QString& message);

    // Every message followed by a line break; empty when all checks passed.
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

}  // namespace kalvo
