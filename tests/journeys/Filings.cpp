#include "journeys/Filings.h"

#include <QRegularExpression>

#include "support/Test.h"

namespace kalvo::test {

bool Filing::agreesWith(const Filing& whole) const {
    if (kind != whole.kind || kind == "Scorm_log__c")
        return *this == whole;
    return std::ranges::all_of(fields.keys(),
                               [&](const QString& name) { return fields[name] == whole.fields[name]; });
}

QList<Filing> filingsAt(const site::Site& site) {
    static const QRegularExpression durations(R"(\d\d:\d\d:\d\d|[\d.]+(?=,null,browsed,null$))");
    QList<Filing> filings;
    for (const char* object : {"Scorm_log__c", "Case2_temp__c", "Case2__c"}) {
        for (site::Row row : site.rows(object)) {
            for (const char* field :
                 {"Id", "Name", "CreatedDate", "LastModifiedDate", "Data1__c", "Data6__c"})
                row.remove(field);
            if (row.contains("Data5__c"))
                row["Data5__c"].replace(durations, "time");
            filings.append({object, row});
        }
    }
    for (const site::Mail& mail : site.mails())
        filings.append({"mail", {{"to", mail.to}, {"subject", mail.subject}}});
    return filings;
}

void PrintTo(const Filing& filing, std::ostream* out) {
    *out << filing.kind;
    for (const auto& [name, value] : filing.fields.asKeyValueRange())
        *out << ' ' << name << '=' << value.left(80);
}

}  // namespace kalvo::test
