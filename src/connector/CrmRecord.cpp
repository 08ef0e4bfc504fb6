/*
 * Keeps a record's fields in a plain vector, so that they stay in the order in which they were
 * added. Reading and writing both find a field by a linear search that ignores letter case.
 */
#include "connector/CrmRecord.h"

#include <algorithm>

namespace kalvo {
namespace {

auto findField(auto& fields, const QString& name) {
    return std::ranges::find_if(fields, [&](const CrmRecord::Field& field) {
        return field.name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

}  // namespace

CrmRecord::CrmRecord(QString type, std::vector<Field> fields)
    : m_type(std::move(type)), m_fields(std::move(fields)) {}

std::optional<QString> CrmRecord::value(const QString& name) const {
    const auto field = findField(m_fields, name);
    return field == m_fields.end() ? std::nullopt : field->value;
}

// An existing field keeps its place and its first spelling: setting "ID" on a record that has "Id"
// changes the value of "Id" and adds nothing.
void CrmRecord::set(const QString& name, std::optional<QString> value) {
    if (const auto field = findField(m_fields, name); field != m_fields.end())
        field->value = std::move(value);
    else
        m_fields.push_back({name, std::move(value)});
}

// A null field prints as the word null, just like a field whose text is "null".
QString CrmRecord::dump() const {
    QString lines = "type = " + m_type;
    for (const auto& [name, value] : m_fields)
        lines += '\n' + name + " = " + value.value_or("null");
    return lines;
}

}  // namespace kalvo
