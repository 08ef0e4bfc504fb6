#include "site/crm/Tables.h"

#include <QDateTime>

#include "site/crm/Schema.h"

namespace kalvo::site {
namespace {

template <typename T>
const T& known(const Result<const T*>& found) {
    if (!found)
        qFatal("%s", qUtf8Printable(found.error().message));
    return **found;
}

void apply(const ObjectType& type, const Row& changes, Row& row) {
    row["LastModifiedDate"] = serverTimestamp();
    for (const auto& [name, value] : changes.asKeyValueRange())
        row[known(type.field(name)).name] = value;
    for (const FieldType& field : type.fields) {
        if (!row.value(field.name).isEmpty())
            continue;
        if (field.kind == FieldType::Kind::checkbox)
            row[field.name] = "false";
        else
            row.remove(field.name);
    }
}

}  // namespace

QList<Row> Tables::rows(const QString& object) const {
    return m_rows.value(known(ObjectType::named(object)).name);
}

Row Tables::find(const QString& object, const QString& field, const QString& value) const {
    const QList<Row> candidates = rows(object);
    const auto row = std::ranges::find(candidates, value, [&](const Row& row) { return row.value(field); });
    return row == candidates.end() || value.isEmpty() ? Row() : *row;
}

QString Tables::insert(const QString& object, const Row& row) {
    const ObjectType& type = known(ObjectType::named(object));
    const QString id = type.idPrefix + QString::number(++m_lastNumber).rightJustified(12, '0') + "AAA";
    Row made{{"Id", id}, {"CreatedDate", serverTimestamp()}};
    apply(type, row, made);
    m_rows[type.name] << made;
    return made["Id"];
}

void Tables::update(const QString& object, const QString& id, const Row& changes) {
    const ObjectType& type = known(ObjectType::named(object));
    for (Row& row : m_rows[type.name]) {
        if (row["Id"] == id)
            return apply(type, changes, row);
    }
    qFatal("No %s has the Id %s", qUtf8Printable(object), qUtf8Printable(id));
}

void Tables::clear(const QString& object) {
    m_rows.remove(known(ObjectType::named(object)).name);
}

QString serverTimestamp() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

}  // namespace kalvo::site
