#include "connector/CrmClient.h"

#include "CrmTest.h"
#include "connector/Soql.h"

namespace kalvo::test {

using site::Fault;

class CrmClientTest : public CrmTest {
protected:
    void SetUp() override { crm.login(session, site.endpoint(), {}, onFault); }

    CrmRecords query(const QString& soql) {
        CrmRecords found;
        crm.query(
            soql, [&](const CrmRecords& records) { found = records; }, onFault);
        settle();
        return found;
    }

    QString takeFaultCodes() {
        settle();
        QStringList codes;
        for (const CrmFault& fault : std::exchange(faults, {}))
            codes << fault.code;
        return codes.join(' ');
    }

    QString session = site.openSession();
    CrmClient crm{{}};
    QList<CrmFault> faults;
    CrmClient::OnFault onFault = [this](const CrmFault& fault) { faults << fault; };
};

TEST_F(CrmClientTest, ReadsNestedRecordsNullsAndRepeatedIds) {
    site.update("Opportunity2__c", site.rows("Opportunity2__c")[0]["Id"],
                {{"End_Plan__c", ""}, {"Mst_Class__c", ""}});
    const CrmRecords records = query(
        "Select o.Id, o.contact__r.LastName, o.End_Plan__c, o.Subject_Cd__r.Id, o.Subject_Cd__r.Name, "
        "mst_class__r.base__r.Name from opportunity2__c o where o.LMS_Id__c='K2026001'");
    ASSERT_EQ(records.size(), 1u) << takeFaultCodes();
    EXPECT_EQ(records[0].dump(), "type = Opportunity2__c\nId = " + site.rows("Opportunity2__c")[0]["Id"] +
                                     "\nContact__r.Id = null\nContact__r.LastName = 山田\nEnd_Plan__c = null"
                                     "\nSubject_Cd__r.Id = " +
                                     site.rows("mst_subject__c")[0]["Id"] +
                                     "\nSubject_Cd__r.Name = 総合通信\nMst_Class__r = null");
    EXPECT_EQ(records[0].text("CONTACT__r.lastname"), "山田");
}

TEST_F(CrmClientTest, FetchesEveryBatchOrNone) {
    site.setBatchSize(1);
    const QString soql = "Select LMS_Id__c from User where Name != null order by LMS_Id__c desc";
    const CrmRecords users = query(soql);
    ASSERT_EQ(users.size(), 3u);
    EXPECT_EQ(users[2].text("LMS_Id__c"), "K2026001");

    site.fail(Fault::errorStatus, {.operation = "queryMore", .nth = 2});
    EXPECT_TRUE(query(soql).empty());
    EXPECT_EQ(takeFaultCodes(), "TRANSPORT_ERROR");
}

TEST_F(CrmClientTest, ValuesSurviveSavingAndCannotChangeAQuery) {
    for (const QString value : {"x' or Name != '", "back\\", "\n<a>&amp;\"𠮷\" \n"}) {
        crm.create(CrmRecord("Mst_Email__c", {{"Body__c", value}, {"Subject__c", std::nullopt}}), {},
                   onFault);
        settle();
        const CrmRecords found = query("Select Body__c from Mst_Email__c where Body__c=" + soqlQuoted(value));
        ASSERT_EQ(found.size(), 1u) << value << takeFaultCodes();
        EXPECT_EQ(found[0].text("Body__c"), value);
    }
    EXPECT_EQ(site.requests({.body = "<sf:fieldsToNull>Subject__c<"}).size(), 3);
}

TEST_F(CrmClientTest, TheSiteRefusesWrongRequests) {
    const std::pair<const char*, const char*> queries[] = {
        {"Select Id from Users", "sf:INVALID_TYPE"},
        {"Select Nothing__c from User", "sf:INVALID_FIELD"},
        {"Select Id from User where Name__r.Id='a'", "sf:INVALID_FIELD"},
        {"Select Id from User where Name='it's'", "sf:MALFORMED_QUERY"},
        {"Select Id from User where Name=K1", "sf:MALFORMED_QUERY"},
        {"Select Id from User where Id='a' or Id='b' and Id='c'", "sf:MALFORMED_QUERY"},
        {"Select Id from User where (Id='a' or Id='b') and Id='c' limit 1", ""},
    };
    for (const auto& [soql, code] : queries) {
        query(soql);
        EXPECT_EQ(takeFaultCodes(), code) << soql;
    }
    crm.create(CrmRecord("TimeLogs__c", {{"end_date__c", "x"}}), {}, onFault);
    EXPECT_EQ(takeFaultCodes(), "sf:INVALID_FIELD");
    crm.execute("FlexWebService", "email2", {{"e", "a@example.com"}}, {}, onFault);
    EXPECT_EQ(takeFaultCodes(), "sf:INVALID_OPERATION");
}

TEST_F(CrmClientTest, EveryKindOfFailureIsExactlyOneFault) {
    const std::pair<Fault, const char*> cases[] = {
        {Fault::errorStatus, "TRANSPORT_ERROR"},     {Fault::dropped, "TRANSPORT_ERROR"},
        {Fault::cutShort, "TRANSPORT_ERROR"},        {Fault::garbage, "INVALID_ANSWER"},
        {Fault::soapFault, "sf:SERVER_UNAVAILABLE"}, {Fault::saveFailure, "UNABLE_TO_LOCK_ROW"},
        {Fault::unanswered, "TRANSPORT_ERROR"},
    };
    for (const auto& [fault, code] : cases) {
        site.fail(fault, {.operation = "create", .nth = 1});
        crm.create(
            CrmRecord("TimeLogs__c"), [](const QString&) { ADD_FAILURE(); }, onFault);
        settle();
        clock.advance(60'000);
        EXPECT_EQ(takeFaultCodes(), code) << int(fault);
    }
    EXPECT_EQ(site.requests({.operation = "create"}).size(), qsizetype(std::size(cases)));
}

TEST_F(CrmClientTest, CallsTheApexService) {
    const QString id = site.insert("Case2_temp__c", {{"Case__c", "届け"}});
    crm.execute("FlexWebService", "copyCase2", {{"ids", id}}, {}, onFault);
    crm.execute("FlexWebService", "email2", {{"e", "a@example.com"}, {"s", "件名"}, {"b", "\n本文"}}, {},
                onFault);
    EXPECT_EQ(takeFaultCodes(), "");
    EXPECT_EQ(site.rows("Case2__c").value(0)["Case__c"], "届け");
    EXPECT_EQ(site.mails().value(0).body, "\n本文");
}

TEST_F(CrmClientTest, AFaultNeverHoldsTheSessionId) {
    settle();
    site.closeSession(session);
    query("Select Id from User");
    ASSERT_EQ(faults.size(), 1);
    EXPECT_EQ(faults[0].code, "sf:INVALID_SESSION_ID");
    EXPECT_FALSE(faults[0].dump().contains(session));
}

}  // namespace kalvo::test
