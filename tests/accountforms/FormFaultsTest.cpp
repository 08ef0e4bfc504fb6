#include "accountforms/FormTest.h"
#include "core/SharedData.h"

namespace kalvo::test {

using site::Fault;

TEST_F(FormTest, AFaultAtEachCallEndsOnTheRightPageOrPopup) {
    const struct {
        Fault fault;
        site::Match call;
        QString whileLoading;
        const char* endsOn;
        int requests;
        int mails;
    } cases[] = {
        {Fault::soapFault, {.operation = "getUserInfo"}, busyLine, "alertCustom", 0, 0},
        {Fault::errorStatus, {.body = "mst_subject__c"}, busyLine, "alertCustom", 0, 0},
        {Fault::garbage, {.body = "Mst_Email__c"}, busyLine, "alertCustom", 0, 0},
        {Fault::soapFault, {.body = "from User"}, "code = ", "alertCustom", 0, 0},
        {Fault::dropped, {.body = "Opportunity2__c"}, busyLine, "thanks", 1, 2},
        {Fault::soapFault, {.operation = "create"}, "", "alertCustom", 0, 0},
        {Fault::saveFailure, {.operation = "create"}, "", "alertCustom", 0, 0},
        {Fault::soapFault, {.operation = "email2"}, "", "thanks", 1, 0},
        {Fault::delayed, {.operation = "email2", .nth = 1}, "", "thanks", 1, 0},
        {Fault::soapFault, {.operation = "copyCase2"}, "", "mailFailure", 1, 1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE((row.call.operation + row.call.body).toStdString());
        app.site.clearFaults();
        app.site.clear("Case2_temp__c");
        app.site.fail(row.fault, row.call);
        const qsizetype earlierMails = mails().size();
        app.launch("chg_mail");
        ASSERT_EQ(app.isShown("message"), !row.whileLoading.isEmpty());
        if (app.isShown("message")) {
            EXPECT_TRUE(app.text("message").startsWith(row.whileLoading));
            EXPECT_FALSE(app.text("message").contains(app.sessionId()));
            app.tap("cancelBtn");
        }
        fillMailForm();
        app.tap("next_btn");
        submit();
        EXPECT_TRUE(app.isShown(row.endsOn));
        if (app.isShown("thanks")) {
            // Two mails: the acknowledgement has gone out as well as the office's notice.
            EXPECT_EQ(app.text("thanks/detail"), QString(row.mails == 2 ? mailedThanks : unmailedThanks));
            if (row.fault == Fault::soapFault)
                saveScreen("mail-thanks-unmailed");
        }
        if (row.requests == 0) {
            EXPECT_EQ(app.text("message"), busyLine);
            EXPECT_TRUE(app.isShown("confirm"));
        }
        EXPECT_EQ(app.site.rows("Case2_temp__c").size(), row.requests);
        EXPECT_EQ(mails().size() - earlierMails, row.mails);
    }
    saveScreen("mail-failure");
    app.tap("returnBtn3");
    EXPECT_TRUE(app.isShown("header_swv"));
}

TEST_F(FormTest, TheDebugSwitchShowsFaultTextsAndMailResults) {
    SharedData::settings().formsDebug = true;
    app.site.fail(Fault::soapFault, {.body = "mst_subject__c"});
    for (const auto& [form, popup] : {std::pair{"chg_mail", "alertBox"}, {"chg_personal", "alertCustom"}}) {
        app.launch(form);
        EXPECT_TRUE(app.isShown(popup));
        EXPECT_TRUE(app.text("message").startsWith("code = "));
        app.tap("commitBtn");
    }
    tapInForm("next_btn");
    submit();
    EXPECT_TRUE(app.text("message").startsWith("管理者にメール送信"));
}

TEST_F(FormTest, FilingWaitsForTheLearnerAndTheTemplateAndHappensOnce) {
    app.site.fail(Fault::delayed, {.body = "Mst_Email__c"});
    app.site.fail(Fault::delayed, {.body = "from User"});
    app.launch("chg_mail");
    fillMailForm();
    app.tap("next_btn");
    submit();
    for (const char* button : {"submitBtn", "editBtn", "closeBtn"})
        app.tap(button);
    EXPECT_TRUE(app.isShown("pleaseWait"));
    EXPECT_FALSE(app.isShown("message"));
    EXPECT_TRUE(app.site.rows("Case2_temp__c").isEmpty());

    app.site.release();
    app.settle();
    EXPECT_EQ(request()["LastName__c"], "山田");
    EXPECT_EQ(mails().filter("山田 太郎 様").size(), 2);
}

}  // namespace kalvo::test
