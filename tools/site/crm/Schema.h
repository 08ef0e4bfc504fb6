#pragma once

#include <QList>
#include <QString>

#include "platform/Result.h"

namespace kalvo::site {

// The CRM's objects and their fields. Names are found in any letter case. Errors here and in the
// rest of the CRM read "CODE: message", as the service's faults do.
struct FieldType {
    QString name;
    QString refersTo;  // the object whose Id the field holds, if any
    bool isCheckbox = false;
};

struct ObjectType {
    QString name;
    QString idPrefix;
    QList<FieldType> fields;

    static Result<const ObjectType*> named(const QString& name);
    Result<const FieldType*> field(const QString& fieldName) const;
};

}  // namespace kalvo::site
