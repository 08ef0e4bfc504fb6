#include "site/crm/SampleRecords.h"

#include <QDate>

#include "site/Site.h"
#include "site/crm/AccountRecords.h"

namespace kalvo::site {
namespace {

struct Learner {
    QString lmsId;
    QString userId;
    QString lastName;
    QString firstName;
    QString email;
};

const Learner learners[] = {
    {Site::sampleLmsId, Site::sampleUserId, "山田", "太郎", "taro.yamada@example.com"},
    {"K2026002", "005000000000002AAA", "佐藤", "花子", "hanako.sato@example.com"},
    {"K2026003", "005000000000003AAA", "鈴木", "健", "ken.suzuki@example.com"},
};

}  // namespace

void addSampleRecords(Tables& tables) {
    const QString subject = tables.insert("mst_subject__c", {{"Name", "総合通信"}, {"Subject_ID__c", "ad"}});
    const QString group = tables.insert("Class__c", {{"Name", "総合通信 標準クラス"}});
    const QDate start = QDate::currentDate().addMonths(-2);
    const QString plan = addClassWithContent(tables);
    addMasterLists(tables);

    int daysPerItem = 2;
    for (const Learner& learner : learners) {
        const QString name = learner.lastName + ' ' + learner.firstName;
        tables.insert("User", {{"Id", learner.userId}, {"Name", name}, {"LMS_Id__c", learner.lmsId}});
        const QString contact = tables.insert("Contact", {{"Name", name},
                                                          {"LastName", learner.lastName},
                                                          {"FirstName", learner.firstName},
                                                          {"Email", learner.email}});
        tables.insert("Opportunity2__c", {{"LMS_Id__c", learner.lmsId},
                                          {"Contact__c", contact},
                                          {"Subject_Cd__c", subject},
                                          {"Class__c", group},
                                          {"Mst_Class__c", plan},
                                          {"End_Plan__c", start.addMonths(5).toString(Qt::ISODate)},
                                          {"Start_Ymd__c", start.toString(Qt::ISODate)},
                                          {"End_Ymd__c", start.addMonths(8).toString(Qt::ISODate)}});
        addProgress(tables, learner.lmsId, start, daysPerItem++);
    }
}

}  // namespace kalvo::site
