/*
 * Joins each enrolment with its contact and class, then writes the result as one text that a
 * button can carry to the app. The second step takes the rows of the first, so page and export
 * show the same learners.
 */
#include "site/portal/LearnerList.h"

#include <QStringList>
#include <QUrl>

namespace kalvo::site {
namespace {

QString withReferences(const QString& text) {
    QString ascii;
    // Going by code points keeps a surrogate pair together as one reference; "受" becomes
    // "&#21463;".
    for (const uint code : text.toUcs4())
        ascii += code < 128 ? QString(QChar(code)) : QString("&#%1;").arg(code);
    return ascii;
}

}  // namespace

QList<Row> learnerRows(const Tables& tables) {
    QList<Row> learners;
    for (const Row& enrolment : tables.rows("Opportunity2__c")) {
        learners.append({{"lmsid", enrolment["LMS_Id__c"]},
                         {"name", tables.find("Contact", "Id", enrolment["Contact__c"])["Name"]},
                         {"className", tables.find("Class__c", "Id", enrolment["Class__c"])["Name"]},
                         {"Start_Ymd", enrolment["Start_Ymd__c"]},
                         {"End_Ymd", enrolment["End_Ymd__c"]},
                         {"cbt_state", "未受験"}});
    }
    return learners;
}

QString learnerListText(const QList<Row>& learners) {
    QStringList records;
    for (const Row& learner : learners) {
        QStringList pairs;
        for (const auto& [key, value] : learner.asKeyValueRange())
            pairs << key + '=' + (value.isEmpty() ? "null" : withReferences(value));
        records << "MapUtilClass:[" + pairs.join(", ") + ']';
    }
    // Encoding comes last, so that the brackets, commas and "&#;" signs travel as plain "%xx"
    // codes.
    return QUrl::toPercentEncoding('(' + records.join(", ") + ')');
}

}  // namespace kalvo::site
