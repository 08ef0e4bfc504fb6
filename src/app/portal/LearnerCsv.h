#pragma once

#include <QDate>
#include <QString>

namespace kalvo {

// The CSV text of the escaped learner list that a portal page hands over.
QString learnerCsv(const QString& escapedList);
QString learnerCsvFileName(QDate today);

}  // namespace kalvo
