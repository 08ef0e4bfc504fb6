#pragma once

#include <QMap>
#include <QString>

namespace kalvo::site {

// A record's fields by name. As in the CRM, an empty text is null, and a null field is not held.
using Row = QMap<QString, QString>;

// A mail that the CRM was asked to send.
struct Mail {
    QString to;
    QString subject;
    QString body;
};

inline bool sameName(const QString& one, const QString& other) {
    return one.compare(other, Qt::CaseInsensitive) == 0;
}

}  // namespace kalvo::site
