#pragma once

#include <QDate>

#include "site/crm/Tables.h"

// The sample records that the account forms and the study-plan graph read.
namespace kalvo::site {

// Prefectures, job titles, postal codes and mail templates, under the ids of the app's default settings.
void addMasterLists(Tables& tables);
// A class with its three courses and their items. Gives the class's Id.
QString addClassWithContent(Tables& tables);
// Lets a learner complete one item every few days, from the start up to today.
void addProgress(Tables& tables, const QString& lmsId, QDate start, int daysPerItem);

}  // namespace kalvo::site
