#include "CrmTest.h"
#include "connector/connector_mobile.h"

namespace kalvo::test {

using site::Fault;
using site::Site;

class ConnectorTest : public CrmTest {
protected:
    void signIn(const QString& lmsId = Site::sampleLmsId) {
        connector.scormLogin(site.openSession(lmsId), site.endpoint());
        settle();
    }

    QStringList column(const QString& object, const QString& field) {
        settle();
        QStringList values;
        for (const site::Row& row : site.rows(object))
            values << row[field];
        return values;
    }

    const ScormLogRecord record{"2026-04-15 10:00:00", "item1", "a,b", "c,d", "e,f", "2026-04-15 10:05:00"};
    connector_mobile connector{{}};
};

TEST_F(ConnectorTest, AFaultEndsItsChainWithThatStepsErrorRecord) {
    using Step = std::function<void()>;
    const Step write = [&] { connector.setConLogs(record); };
    const Step start = [&] { connector.setConStartTime(); };
    const Step inspect = [&] { connector.setConInspectlog("item1", "12.5"); };
    const Step login = [&] { signIn(); };
    const std::tuple<Step, int, Fault, const char*> cases[] = {
        {login, 1, Fault::soapFault, "ログインの処理失敗"},
        {login, 2, Fault::dropped, "ログイン後の処理失敗"},
        {login, 3, Fault::garbage, "LMSIDの取得失敗"},
        {write, 1, Fault::errorStatus, "サーバから学習終了時間取得失敗"},
        {write, 2, Fault::cutShort, "データベースから学習開始時間取得失敗"},
        {write, 3, Fault::saveFailure, "学習記録失敗"},
        {start, 1, Fault::soapFault, "サーバから学習開始時間取得失敗"},
        {start, 2, Fault::saveFailure, "学習開始時間記録失敗"},
        {inspect, 1, Fault::saveFailure, "セーフログ記録失敗"},
    };
    for (const auto& [step, nth, fault, title] : cases) {
        signIn();
        site.clear("FlexErrorLogs__c");
        site.clearRequests();
        site.fail(fault, {.nth = nth});
        step();
        EXPECT_EQ(column("FlexErrorLogs__c", "Name"), QStringList{title});
        EXPECT_EQ(site.requests().size(), nth + 1) << title;
    }
    EXPECT_TRUE(site.rows("Scorm_log__c").isEmpty());
    EXPECT_FALSE(connector.message().contains("正常書き込み成功"));
}

TEST_F(ConnectorTest, AFailingErrorRecordIsTheEnd) {
    signIn();
    site.clearRequests();
    site.fail(Fault::errorStatus, {});
    connector.setConLogs(record);
    settle();
    EXPECT_EQ(site.requests().size(), 2);
    EXPECT_TRUE(connector.message().endsWith("handleLogsResultNG\n"));
}

TEST_F(ConnectorTest, RefusesARecordWithoutStartItemOrLearner) {
    connector.setConLogs(record);  // no session yet, so not even the error record can be written
    signIn();
    connector.setConLogs({.itemId = "item1"});
    settle();
    connector.setConLogs({.startTime = "then"});
    EXPECT_EQ(column("FlexErrorLogs__c", "msg__c"), (QStringList{"開始日: アイテムID:item1 LMSID:K2026001",
                                                                 "開始日:then アイテムID: LMSID:K2026001"}));
    EXPECT_TRUE(site.rows("Scorm_log__c").isEmpty());
}

TEST_F(ConnectorTest, StudyIsNeverFiledUnderAnotherLearner) {
    signIn();
    site.fail(Fault::delayed, {.operation = "getServerTimestamp", .nth = 1});
    connector.setConLogs(record);
    signIn("K2026002");
    site.release();
    EXPECT_EQ(column("Scorm_log__c", "LMS_Id__c"), QStringList{"K2026001"});

    // The third learner's sign-in hangs: the second one's ids must not stand in.
    site.fail(Fault::delayed, {.body = "from User", .nth = 1});
    signIn("K2026003");
    connector.setConLogs(record);
    EXPECT_EQ(column("FlexErrorLogs__c", "Name"), QStringList{"学習記録の中止::必須データが無い"});

    // Nor does its late answer displace whoever signed in since.
    signIn("K2026002");
    site.release();
    settle();
    connector.setConLogs(record);
    EXPECT_EQ(column("Scorm_log__c", "LMS_Id__c"), (QStringList{"K2026001", "K2026002"}));
}

TEST_F(ConnectorTest, KeepsOneStartTimePerLearnerAndWritesPassedTimes) {
    signIn();
    connector.setConStartTime();
    settle();
    connector.setConStartTime();
    connector.setConInspectlog("item1", " 12.50");
    EXPECT_EQ(column("TimeLogs__c", "LMS_Id__c"), QStringList{"K2026001"});
    EXPECT_EQ(column("TimeLogs__c", "start_date__c").value(0).size(), 19);
    EXPECT_EQ(column("inspect_log__c", "Passed_time__c"), QStringList{"12.5"});
}

}  // namespace kalvo::test
