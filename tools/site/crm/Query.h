#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "site/crm/Schema.h"

namespace kalvo::site {

// A SOQL text, read and checked against the schema:
//
//     SELECT path, ... FROM object [alias] [WHERE condition] [ORDER BY path [ASC|DESC]] [LIMIT n]
//
// Conditions compare a path with a literal by = or != and are joined by AND or by OR, in brackets
// where the two are mixed.
struct Query {
    // The references to follow, then the field to read.
    using Path = QList<const FieldType*>;

    struct Condition {
        enum class Kind { equal, unequal, all, any };
        Kind kind = Kind::all;
        Path path;
        QString value;
        std::vector<Condition> parts;
    };

    const ObjectType* object = nullptr;
    QList<Path> selected;
    Condition where;
    Path orderBy;
    bool descending = false;
    std::optional<int> limit;

    static Result<Query> parse(const QString& soql);
};

}  // namespace kalvo::site
