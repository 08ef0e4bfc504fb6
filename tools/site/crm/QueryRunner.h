#pragma once

#include "site/crm/Query.h"
#include "site/crm/Tables.h"

namespace kalvo::site {

// The records that a query finds, each as the `records` element of the answer.
QStringList runQuery(const Query& query, const Tables& tables);

}  // namespace kalvo::site
