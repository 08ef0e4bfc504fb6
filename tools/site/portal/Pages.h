#pragma once

#include "site/crm/CrmService.h"
#include "site/portal/Handoff.h"

// The main part of each of the portal's pages.
namespace kalvo::site::pages {

struct Visit {
    const CrmService& crm;
    Handoff handoff;
};

QString signIn(const Tables& tables);
QString signedOut();

QString courseList(const Visit& visit);
QString studyPlan(const Visit& visit);
QString records(const Visit& visit);
QString learnerList(const Visit& visit);
QString account(const Visit& visit);
QString appInfo(const Visit& visit);
// Where the app sends the learner on Windows, in place of its own forms.
QString webForm(const Visit& visit);

}  // namespace kalvo::site::pages
