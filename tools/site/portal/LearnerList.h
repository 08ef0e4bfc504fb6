#pragma once

#include "site/crm/Tables.h"

namespace kalvo::site {

// The enrolled learners, under the keys of the app's CSV export.
QList<Row> learnerRows(const Tables& tables);
// The argument of "downloadCsvData".
QString learnerListText(const QList<Row>& learners);

}  // namespace kalvo::site
