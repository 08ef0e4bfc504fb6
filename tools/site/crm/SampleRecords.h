#pragma once

#include "site/crm/Tables.h"

namespace kalvo::site {

// Fills the CRM with the practice site's learners and what belongs to them.
void addSampleRecords(Tables& tables);

}  // namespace kalvo::site
