// Reads any bytes as the CRM's answer to each call, and makes a study plan of its records.

#include "accountforms/graph/DayRows.h"
#include "connector/SoapAnswer.h"
#include "support/Target.h"

using namespace kalvo;

namespace {

void plot(const CrmRecords& records) {
    for (const DayRow& row : buildDayRows(records.front(), records, records, QDate(2026, 4, 15))) {
        for (const auto& share : {row.progress, row.std, row.test, row.uend})
            fuzzing::require(!share || (share->part >= 0 && share->whole > 0), "a share can be plotted");
    }
}

}  // namespace

void fuzzing::feed(const QByteArray& bytes) {
    for (const char* operation : {"query", "create", "getUserInfo"}) {
        const SoapAnswer answer(bytes, operation);
        if (answer.fault())
            continue;
        answer.text();
        answer.text("userId");
        if (const CrmRecords records = answer.records(); !records.empty())
            plot(records);
    }
}
