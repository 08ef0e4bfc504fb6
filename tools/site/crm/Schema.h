#pragma once

#include <QList>
#include <QString>

#include "platform/Result.h"

namespace kalvo::site {

// The CRM's objects and their fields. Names are found in any letter case. Errors here and in the
// rest of the CRM read "CODE: message", as the service's faults do.
struct FieldType {
    enum class Kind { text, reference, number, checkbox, date, dateTime };

    QString name;
    Kind kind = Kind::text;
    QString refersTo;  // of a reference: the object whose Id the field holds

    // Whether a value sent for the field can be read as its type. A reference is checked on saving.
    Status reads(const QString& value) const;
};

struct ObjectType {
    QString name;
    QString idPrefix;
    QList<FieldType> fields;

    static Result<const ObjectType*> named(const QString& name);
    Result<const FieldType*> field(const QString& fieldName) const;
};

}  // namespace kalvo::site
