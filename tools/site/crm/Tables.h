#pragma once

#include <QList>

#include "site/crm/Row.h"

namespace kalvo::site {

// The CRM's records. An unknown object or field is the caller's mistake and ends the process:
// names from outside are checked against the schema first.
class Tables {
public:
    QList<Row> rows(const QString& object) const;
    // The first row whose field has that value; an empty one when there is none.
    Row find(const QString& object, const QString& field, const QString& value) const;

    // Gives the row's Id, which is made up unless the row brings one.
    QString insert(const QString& object, const Row& row);
    void update(const QString& object, const QString& id, const Row& changes);
    void clear(const QString& object);

private:
    QMap<QString, QList<Row>> m_rows;
    int m_lastNumber = 1000;  // lower numbers are left to rows that bring their Id
};

// The present moment as the CRM writes it.
QString serverTimestamp();

}  // namespace kalvo::site
