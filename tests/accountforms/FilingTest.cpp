#include <gmock/gmock.h>

#include <QGuiApplication>
#include <QStyleHints>

#include "accountforms/FormTest.h"

namespace kalvo::test {
namespace {

const QString awkward = "O'Brien\\ <&> \"{!Case2__c.LMS_Id__c}\"";

site::Row withCommonFields(const QString& title, site::Row row) {
    row.insert({{"Case__c", title},
                {"LMS_Id__c", "K2026001"},
                {"LastName__c", "山田"},
                {"FirstName__c", "太郎"},
                {"Status__c", "New"},
                {"Origin__c", "Web"}});
    return row;
}

}  // namespace

TEST_P(SizedFormTest, TheSupervisorFormChecksFilesAndMails) {
    app.launch("chrge_info");
    EXPECT_EQ(app.text("lbl_lmsid") + app.text("lbl_lname") + app.text("lbl_fname"), "K2026001山田太郎");
    saveScreen("supervisor-input");
    tapInForm("next_btn");
    EXPECT_EQ(app.text("alertCustom2/message"),
              "Eメールを正しく入力してください。\n電話番号を正しく入力してください。\n"
              "住所郵便番号を入力してください。\n住所都道府県を選択してください。\n");
    saveScreen("messages");
    app.tap("commitBtn");

    fill({{"New_Tanto_LastName__c", " " + awkward},
          {"New_Tanto_FirstName__c", "花子 "},
          {"New_Tanto_LastName_Kana__c", "オ"},
          {"New_Tanto_FirstName_Kana__c", "ハナコ"},
          {"New_Busyo__c", "人事部"},
          {"New_Zip__c1", "530"},
          {"New_Zip__c2", "0001"}});
    app.choose("New_Address1__c", 27);
    fill({{"New_Address2__c", "北区1"},
          {"New_Address2_Kana__c", "キタク"},
          {"New_Address3__c", "南館"},
          {"New_Address3_Kana__c", "ミナミ"},
          {"New_Phone__c1", "06"},
          {"New_Phone__c2", "0000"},
          {"New_Phone__c3", "0001"},
          {"New_Fax__c1", "06"},
          {"New_Fax__c3", "2"},
          {"New_Email__c1", "hanako"},
          {"New_Email__c2", "example.org "}});
    tapInForm("next_btn");
    EXPECT_EQ(app.text("confirm/title"), "教育担当者の変更手続き 入力内容の確認");
    EXPECT_EQ(app.text("tNew_Zip__c") + app.text("tNew_Address1__c") + app.text("tNew_Phone__c"),
              "5300001大阪府0600000001");
    saveScreen("supervisor-confirm");
    submit();
    EXPECT_EQ(app.text("thanks/detail"), mailedThanks);
    saveScreen("supervisor-thanks");

    EXPECT_EQ(request(), withCommonFields("教育担当者の変更届け", {{"New_Tanto_LastName__c", awkward},
                                                                   {"New_Tanto_FirstName__c", "花子"},
                                                                   {"New_Tanto_LastName_Kana__c", "オ"},
                                                                   {"New_Tanto_FirstName_Kana__c", "ハナコ"},
                                                                   {"New_Busyo__c", "人事部"},
                                                                   {"New_Zip__c", "5300001"},
                                                                   {"New_Address1__c", "a08000000000027AAA"},
                                                                   {"New_Address2__c", "北区1"},
                                                                   {"New_Address2_Kana__c", "キタク"},
                                                                   {"New_Address3__c", "南館"},
                                                                   {"New_Address3_Kana__c", "ミナミ"},
                                                                   {"New_Phone__c", "0600000001"},
                                                                   {"New_Fax__c", "062"},
                                                                   {"New_Email__c", "hanako@example.org"}}));
    EXPECT_TRUE(
        app.site.requests({.operation = "create"}).value(0).body.contains("fieldsToNull>Personal_Title__c<"));
    const QString body = awkward + " 花子 様\n\n山田 太郎 様（K2026001）からの変更を受け付けました。";
    EXPECT_THAT(mails(), testing::UnorderedElementsAre(
                             "hanako@example.org|教育担当者の変更を受け付けました|" + body,
                             "office@kalvo.example|教育担当者の変更手続のお知らせ|\n教育担当者ID: "
                             "K2026001\n現在の担当者名: 山田 太郎\n新担当者名: " +
                                 awkward +
                                 " 花子\n備考：受付案内のメールは送信済みです。その他の基本情報変更箇所も確認"
                                 "してください。\n\n送信済みメール：\n-----------\n" +
                                 body + "\n-----------"));
    app.tap("returnBtn2");
    EXPECT_TRUE(app.isShown("header_swv"));
}

TEST_P(SizedFormTest, ThePersonalFormFilesUncheckedWithTheDefaultPrefecture) {
    app.launch("chg_personal");
    saveScreen("personal-input");
    tapInForm("next_btn");
    EXPECT_EQ(app.text("tNew_Zip__c") + app.text("tNew_Address1__c") + app.text("tNew_Phone__c"), "---");
    tapInForm("editBtn");
    fill({{"New_Zip__c1", "1"}, {"New_Address2__c", " 港区 1 "}, {"New_Phone__c3", "9"}});
    tapInForm("next_btn");
    saveScreen("personal-confirm");
    tapInForm("submitBtn");
    saveScreen("question");
    const QRectF popup = app.rect("alertCustom");
    EXPECT_EQ(popup.left(), 20);
    EXPECT_EQ(popup.center(), QPointF(app.window().width() / 2.0, app.window().height() * 0.75));
    app.tap("cancelBtn");
    submit();
    saveScreen("personal-thanks");

    EXPECT_EQ(request(), withCommonFields("基本情報の変更届け",
                                          {{"Subject__c", app.site.rows("mst_subject__c")[0]["Id"]},
                                           {"New_Zip__c", "1"},
                                           {"New_Address1__c", "a08000000000013AAA"},
                                           {"New_Address2__c", "港区 1"},
                                           {"New_Phone__c", "9"}}));
    EXPECT_EQ(mails(),
              QStringList{
                  "office@kalvo.example|基本情報の変更届けのお知らせ|\n講座名: 総合通信\n受講者ID: K2026001\n"
                  "氏名: 山田 太郎\n備考：受付案内のメールは手動で送信してください。"});
}

TEST_P(SizedFormTest, TheMailFormChecksBothEntriesFilesAndMails) {
    app.launch("chg_mail");
    saveScreen("mail-input");
    fillMailForm("Mobile1.example ");
    fill({{"New_Email1_chk", "NEW"}});
    tapInForm("next_btn");
    EXPECT_EQ(
        app.text("message"),
        "メールアドレスの確認ができません。新しいメールアドレスと確認用メールアドレスには同じメールアドレスを"
        "入力してください。\n"
        "新しいメールアドレスを正しく入力してください。mobile1.exampleでのメールアドレス登録はできません。\n"
        "確認用メールアドレスを正しく入力してください。mobile1."
        "exampleでのメールアドレス登録はできません。\n");
    app.tap("commitBtn");
    // The entries are compared as typed.
    fillMailForm();
    fill({{"New_Email1_chk", "new"}});
    tapInForm("next_btn");
    EXPECT_EQ(
        app.text("message"),
        "メールアドレスの確認ができません。新しいメールアドレスと確認用メールアドレスには同じメールアドレス"
        "を入力してください。\n");
    app.tap("commitBtn");
    fillMailForm();
    tapInForm("next_btn");
    saveScreen("mail-confirm");
    submit();
    EXPECT_EQ(app.text("thanks/detail"), mailedThanks);
    saveScreen("mail-thanks");

    EXPECT_EQ(request(), withCommonFields("メールアドレス変更届け",
                                          {{"Subject__c", app.site.rows("mst_subject__c")[0]["Id"]},
                                           {"Email__c", "taro.yamada@example.com"},
                                           {"New_Email__c", "new@example.org"}}));
    const QString body = "山田 太郎 様\n\nメールアドレスの変更を受け付けました。";
    EXPECT_THAT(mails(),
                testing::UnorderedElementsAre(
                    "new@example.org|メールアドレスの変更を受け付けました|" + body,
                    "office@kalvo.example|メールアドレス変更届けのお知らせ|\n講座名: 総合通信\n受講者ID: "
                    "K2026001\n氏名:山田 太郎\n"
                    "申込メールアドレス: taro.yamada@example.com\n変更希望メールアドレス: new@example.org\n"
                    "備考：受付案内のメールは送信済みです。\n\n送信済みメール：\n-----------\n" +
                        body + "\n-----------"));
}

// Whatever the acknowledgement mail's answer, and however long it takes, the office is told the truth
// of it, and the thanks page follows the case alone.
TEST_F(FormTest, TheOfficeNoticeSaysWhetherTheAcknowledgementWentOut) {
    using site::Fault;
    const struct {
        const char* name;
        std::optional<Fault> fault;  // of the acknowledgement; held ones answer after the case is made
        bool mailed;
    } outcomes[] = {{"sent", std::nullopt, true},
                    {"failed", Fault::soapFault, false},
                    {"sent late", Fault::delayed, true},
                    {"timed out", Fault::unanswered, false}};
    const struct {
        const char* id;
        const char* picture;
        std::function<void()> fill;
        QString start;  // up to the remark
        QString ownRemark;
        QString acknowledgement;
    } forms[] = {
        {"chg_mail", "mail", [this] { fillMailForm(); },
         "\n講座名: 総合通信\n受講者ID: K2026001\n氏名:山田 太郎\n"
         "申込メールアドレス: taro.yamada@example.com\n変更希望メールアドレス: new@example.org\n",
         "", "山田 太郎 様\n\nメールアドレスの変更を受け付けました。"},
        {"chrge_info", "supervisor",
         [this] {
             fill({{"New_Tanto_LastName__c", "佐藤"},
                   {"New_Tanto_FirstName__c", "花子"},
                   {"New_Zip__c1", "530"},
                   {"New_Zip__c2", "0001"}});
             app.choose("New_Address1__c", 27);
             fill({{"New_Phone__c1", "06"},
                   {"New_Phone__c2", "0000"},
                   {"New_Phone__c3", "0001"},
                   {"New_Email__c1", "hanako"},
                   {"New_Email__c2", "example.org"}});
         },
         "\n教育担当者ID: K2026001\n現在の担当者名: 山田 太郎\n新担当者名: 佐藤 花子\n",
         "その他の基本情報変更箇所も確認してください。",
         "佐藤 花子 様\n\n山田 太郎 様（K2026001）からの変更を受け付けました。"},
    };
    const auto notices = [this] {
        QStringList bodies;
        for (const site::Mail& mail : app.site.mails())
            if (mail.to == "office@kalvo.example")
                bodies << mail.body;
        return bodies;
    };
    for (const auto& form : forms) {
        for (const auto& outcome : outcomes) {
            SCOPED_TRACE(std::string(form.id) + ", " + outcome.name);
            app.site.clearFaults();
            if (outcome.fault)
                app.site.fail(*outcome.fault, {.operation = "email2", .nth = 1});
            const qsizetype earlier = notices().size();
            app.launch(form.id);
            form.fill();
            tapInForm("next_btn");
            submit();
            ASSERT_TRUE(app.isShown("thanks"));
            const bool isLate = outcome.fault == Fault::delayed || outcome.fault == Fault::unanswered;
            ASSERT_EQ(app.heldRequests(), isLate ? 1 : 0);
            if (isLate) {
                EXPECT_EQ(notices().size(), earlier);
                app.site.release();
                app.advance(60'000);
            }
            EXPECT_EQ(app.text("thanks/detail"), QString(outcome.mailed ? mailedThanks : unmailedThanks));
            const QString remark = outcome.mailed ? "備考：受付案内のメールは送信済みです。"
                                                  : "備考：受付案内のメールは手動で送信してください。";
            const QString heading = outcome.mailed ? "送信済みメール：" : "未送信のメール：";
            const QString notice = form.start + remark + form.ownRemark + "\n\n" + heading +
                                   "\n-----------\n" + form.acknowledgement + "\n-----------";
            EXPECT_EQ(notices().mid(earlier), QStringList{notice});
            if (outcome.fault == Fault::soapFault) {
                const QString name = form.picture + QString("-notice-unmailed");
                saveScreen(name);
                (void)app.files.write(buildPath("screens/accountforms/" + name + ".txt"),
                                      notices().value(earlier).toUtf8());
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, SizedFormTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Phone" : "Tablet"; });

TEST_F(FormTest, APrefectureChosenAndTakenBackIsFiledEmpty) {
    // However quickly the second tap on the combo box follows, it is a tap of its own.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(60'000);
    app.launch("chg_personal");
    app.choose("New_Address1__c", 1);
    app.choose("New_Address1__c", 0);
    app.tap("next_btn");
    submit();
    EXPECT_FALSE(request().contains("New_Address1__c"));
}

TEST_F(FormTest, AnLmsIdWithQuotesAltersNoQuery) {
    const QString lmsId = "x' OR LMS_Id__c='K2026002\\";
    app.site.update("User", site::Site::sampleUserId, {{"LMS_Id__c", lmsId}});
    app.signIn(lmsId);
    app.launch("chg_personal");
    app.tap("next_btn");
    submit();
    EXPECT_EQ(request()["LMS_Id__c"], lmsId);
    EXPECT_FALSE(request().contains("LastName__c"));
}

}  // namespace kalvo::test
