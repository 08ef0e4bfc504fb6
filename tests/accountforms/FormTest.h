#pragma once

#include <QQuickWindow>

#include "support/Test.h"
#include "support/driver/SiteDriver.h"

namespace kalvo::test {

// The app on the practice site, with the steps that all forms share.
class FormTest : public testing::Test {
protected:
    static constexpr char busyLine[] =
        "回線が混雑している可能性があります。お手数ですがしばらくしてから再度登録してください。";
    // The thanks page, once the acknowledgement mail has gone out and while it has not.
    static constexpr char mailedThanks[] =
        "受付完了のメールをお問い合わせいただきましたメールアドレスに送信しました。\n"
        "１～２日経過しても手続き完了のメールが届かない場合は、お問い合わせいただきましたメールアドレスの"
        "誤入力の可能性もあります。\nお手数をおかけしますが、お問い合わせフォームよりご相談ください。";
    static constexpr char unmailedThanks[] =
        "お申し込みは事務局で受け付けました。\nご不明な点は、お問い合わせフォームよりご相談ください。";

    void SetUp() override { app.start(); }

    void fill(const QList<std::pair<QString, QString>>& inputs) {
        for (const auto& [id, text] : inputs) {
            app.scrollTo(id);
            app.type(id, text);
        }
    }

    void fillMailForm(const QString& domain = "example.org") {
        fill({{"New_Email__c1", " new"},
              {"New_Email__c2", domain},
              {"New_Email1_chk", " new"},
              {"New_Email2_chk", domain}});
    }

    void tapInForm(const QString& name) {
        app.scrollTo(name);
        app.tap(name);
    }

    void submit() {
        tapInForm("submitBtn");
        EXPECT_EQ(app.text("message"), "この内容で登録を開始します。登録しますか？");
        app.tap("commitBtn");
    }

    // The one request filed, without what the CRM adds. Empty fields are not held.
    site::Row request() {
        const QList<site::Row> cases = app.site.rows("Case2__c");
        EXPECT_EQ(cases.size(), 1);
        site::Row row = cases.value(0);
        for (const char* field : {"Id", "CreatedDate", "LastModifiedDate", "Name"})
            row.remove(field);
        return row;
    }

    QStringList mails() {
        QStringList texts;
        for (const site::Mail& mail : app.site.mails())
            texts << mail.to + '|' + mail.subject + '|' + mail.body;
        return texts;
    }

    // A form keeps the scale that it was loaded at, so each size needs a loading of its own.
    void saveScreen(const QString& name) {
        app.saveScreen("accountforms/" + name + (app.window().width() == phoneSize.width() ? "-phone" : ""));
    }

    SiteDriver app;
};

// The same at the tablet's and at the phone's size.
class SizedFormTest : public FormTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override { app.start(GetParam() ? phoneSize : tabletSize); }
};

}  // namespace kalvo::test
