#include "site/crm/QueryRunner.h"

#include "site/crm/SoapTexts.h"

namespace kalvo::site {
namespace {

Row related(const Tables& tables, const Row& row, const FieldType& reference) {
    return tables.find(reference.refersTo, "Id", row.value(reference.name));
}

QString valueAt(const Tables& tables, Row row, const Query::Path& path) {
    for (const FieldType* reference : path.first(path.size() - 1))
        row = related(tables, row, *reference);
    return row.value(path.last()->name);
}

bool holds(const Tables& tables, const Row& row, const Query::Condition& condition) {
    using enum Query::Condition::Kind;
    const auto partHolds = [&](const Query::Condition& part) { return holds(tables, row, part); };
    if (condition.kind == all)
        return std::ranges::all_of(condition.parts, partHolds);
    if (condition.kind == any)
        return std::ranges::any_of(condition.parts, partHolds);

    // Letter case matters in ids only.
    const FieldType& field = *condition.path.last();
    const auto letterCase =
        field.name == "Id" || !field.refersTo.isEmpty() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const bool isEqual = valueAt(tables, row, condition.path).compare(condition.value, letterCase) == 0;
    return isEqual == (condition.kind == equal);
}

// The service always writes an Id after the type, nil unless it is selected, and a selected one again.
QString recordElement(const Tables& tables, const QString& element, const QString& object, const Row& row,
                      const QList<Query::Path>& selected) {
    if (row.isEmpty())
        return soap::element(element, {});
    QString id;
    QString fields;
    QList<const FieldType*> followed;
    for (const Query::Path& path : selected) {
        const FieldType* first = path.first();
        if (path.size() == 1) {
            fields += soap::element("sf:" + first->name, row.value(first->name));
            id = first->name == "Id" ? row["Id"] : id;
        } else if (!followed.contains(first)) {
            followed << first;
            QList<Query::Path> below;
            for (const Query::Path& other : selected) {
                if (other.size() > 1 && other.first() == first)
                    below << other.mid(1);
            }
            fields += recordElement(tables, "sf:" + first->name.chopped(1) + 'r', first->refersTo,
                                    related(tables, row, *first), below);
        }
    }
    return '<' + element + R"( xsi:type="sf:sObject">)" + soap::element("sf:type", object) +
           soap::element("sf:Id", id) + fields + "</" + element + '>';
}

}  // namespace

QStringList runQuery(const Query& query, const Tables& tables) {
    QList<Row> rows = tables.rows(query.object->name);
    rows.removeIf([&](const Row& row) { return !holds(tables, row, query.where); });
    if (!query.orderBy.isEmpty()) {
        std::stable_sort(rows.begin(), rows.end(), [&](const Row& one, const Row& other) {
            const int order =
                valueAt(tables, one, query.orderBy).compare(valueAt(tables, other, query.orderBy));
            return query.descending ? order > 0 : order < 0;
        });
    }
    QStringList records;
    for (const Row& row : rows.mid(0, query.limit.value_or(-1)))
        records << recordElement(tables, "records", query.object->name, row, query.selected);
    return records;
}

}  // namespace kalvo::site
