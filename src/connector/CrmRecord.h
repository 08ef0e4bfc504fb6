#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace kalvo {

// One record of a CRM object, to be sent or as received. Fields keep their order. As in the CRM,
// the letter case of their names does not matter; the fields of a related record go by their path,
// "Contact__r.LastName".
class CrmRecord {
public:
    struct Field {
        QString name;
        std::optional<QString> value;  // none is the CRM's null
    };

    explicit CrmRecord(QString type = {}, std::vector<Field> fields = {});

    const QString& type() const { return m_type; }
    const std::vector<Field>& fields() const { return m_fields; }

    // None for a field that is null or missing.
    std::optional<QString> value(const QString& name) const;
    QString text(const QString& name) const { return value(name).value_or(QString()); }
    void set(const QString& name, std::optional<QString> value);

    // One field per line.
    QString dump() const;

private:
    QString m_type;
    std::vector<Field> m_fields;
};

using CrmRecords = std::vector<CrmRecord>;

}  // namespace kalvo
