#pragma once

#include "site/crm/CrmService.h"

namespace kalvo::site {

// Answers a request for a portal page, below "/Kalvo". A cookie holds the visitor's CRM session.
Response answerPortal(const Request& request, CrmService& crm, const QString& origin);

}  // namespace kalvo::site
