#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>

#include "app/JapaneseQtTexts.h"

#include "core/AppRoot.h"
#include "core/SharedData.h"
#include "support/Test.h"
#include "support/driver/ItemSearch.h"
#include "support/driver/SiteDriver.h"

namespace kalvo::test {

class PortalTest : public testing::Test {
protected:
    void signInOnPortal() {
        app.settings.productionStart = app.site.portalUrl();
        app.start();
        app.openPortal();
    }

    void savePage(const QString& name) {
        for (const QSize size : {phoneSize, tabletSize}) {
            app.resize(size);
            page.waitForPaint();
            app.saveScreen("app/" + name + (size == phoneSize ? "-phone" : ""));
        }
    }

    void openSaveDialog() {
        app.tapOnPortal("#csv");
        app.waitFor([&] { return app.isShown("fileDialogDelegate0"); }, "the save dialog's list");
    }

    // Qt draws that dialog itself and names none of its buttons: a button by its text, or a row
    // of its list by the file's name.
    QPointF dialogButton(const QString& text) {
        const std::function<QQuickItem*(QQuickItem*)> find = [&](QQuickItem* item) -> QQuickItem* {
            for (QQuickItem* child : item->childItems()) {
                if (child->isVisible() && child->inherits("QQuickAbstractButton") &&
                    (child->property("text") == text || child->property("fileName") == text))
                    return child;
                if (QQuickItem* found = find(child))
                    return found;
            }
            return nullptr;
        };
        QQuickItem* button = find(app.window().contentItem());
        if (!button)
            throw DriverError("The dialog has no button " + text);
        return button->mapToScene(button->boundingRect().center());
    }

    SiteDriver app;
    WebPage& page = app.portalPage;
};

TEST_F(PortalTest, ALessonLaunchedOnThePortalEndsAsOneRecordInTheCrm) {
    app.settings.debugSQLite = true;
    signInOnPortal();
    savePage("portal-course");
    app.tapOnPortal("#ktkk_010101-B");
    EXPECT_TRUE(app.isShown("fPresentView"));
    EXPECT_FALSE(app.isShown("portalPage"));

    app.advance(12'500);
    app.setActive(false);
    app.advance(60'000);
    app.setActive(true);
    SharedData::setLessonStatus("completed");
    app.tap("control/tabOpen_btn");
    app.tap("sceneUI/exitBtn");

    QList<site::Row> logs = app.site.rows("Scorm_log__c");
    ASSERT_EQ(logs.size(), 1);
    logs[0].removeIf([](const site::Row::iterator& field) { return !field.key().endsWith("__c"); });
    const site::Row expected = {
        {"Data1__c", "2026-04-15 10:00:01"},
        {"Data2__c", "ktkk_010101"},
        {"Data3__c", "LMSInitialize,LMSGetValue,LMSSetValue,LMSSetValue,LMSCommit,LMSSetValue,LMSFinish"},
        {"Data4__c",
         "null,cmi.core.lesson_status,cmi.core.lesson_status,cmi.core.session_time,null,cmi.core.lesson_"
         "status,null"},
        {"Data5__c", "null,null,completed,12.5,null,browsed,null"},
        {"Data6__c", "2026-04-15 10:01:13"},
        {"UserId__c", site::Site::sampleUserId},
        {"LMS_Id__c", site::Site::sampleLmsId},
    };
    EXPECT_EQ(logs[0], expected);
    EXPECT_TRUE(app.site.rows("FlexErrorLogs__c").isEmpty());

    const std::pair<const char*, const char*> steps[] = {
        {"getServerTimestamp", "サーバから学習終了時間取得失敗"},
        {"query", "データベースから学習開始時間取得失敗"},
        {"create", "学習記録失敗"},
    };
    for (const auto& [operation, title] : steps) {
        app.site.clear("FlexErrorLogs__c");
        app.site.fail(site::Fault::soapFault, {.operation = operation, .nth = 1});
        app.root().scormContentsLogWrite();
        app.settle();
        EXPECT_EQ(app.site.rows("FlexErrorLogs__c").value(0)["Name"], title);
    }
    EXPECT_EQ(app.site.rows("Scorm_log__c").size(), 1);

    const QByteArray log = *app.files.read(app.files.storagePath("kalvo.db"));
    EXPECT_TRUE(log.contains("kalvoLoginCheck"));
    EXPECT_FALSE(log.contains(SharedData::getForceSessionID().toUtf8()));

    app.tapOnPortal("#tab-records");
    EXPECT_TRUE(page.text("main").contains("修了（13秒）"));
    EXPECT_FALSE(SharedData::getActivityStatus());
    savePage("portal-records");
}

TEST_F(PortalTest, PagesGetAnswersAndGoBackInHistory) {
    signInOnPortal();
    page.waitFor("document.body.dataset.app == 'kalvoMobile'");
    app.tapOnPortal("#tab-app");
    page.waitFor("version.textContent.includes('バージョン " + SharedData::getTarsuVerion().appVerNo + "')");
    savePage("portal-support");

    app.tapOnPortal("#help");
    EXPECT_EQ(app.desktop.openedUrls, QStringList{app.site.contentBase() + "/help_mobile.html"});

    app.callBack("historyBack", "stay");
    app.tapOnPortal("#back");
    app.tapOnPortal("#menu");
    EXPECT_TRUE(app.isShown("row_section_1"));
    app.tap("backBtn");
    EXPECT_EQ(app.rect("portalPage"), QRectF({0, 0}, tabletSize));
}

TEST_F(PortalTest, SavesTheLearnerListWhereTheUserChooses) {
    const auto restoreLocale = qScopeGuard([locale = QLocale()] { QLocale::setDefault(locale); });
    const JapaneseQtTexts japanese;  // the dialog's labels, as the app shows them
    signInOnPortal();
    app.tapOnPortal("#tab-learners");
    savePage("portal-learners");
    const QString documents = app.files.storagePath("Documents");
    QDir().mkpath(documents + "/sub");

    const QString typedName = "受講者 4月#1.csv";
    const std::pair<std::function<void()>, QString> choices[] = {
        {[] {}, documents + "/kalvolist2026415.csv"},
        {[&] {
             app.type("fileNameTextField", typedName);
             app.saveScreen("app/portal-save-dialog");
         },
         documents + '/' + typedName},
        {[&] {
             app.tapAt(dialogButton("sub"));
             app.tapAt(dialogButton("保存"));
             // In a folder that it has entered, the dialog takes a name once it is confirmed.
             app.type("fileNameTextField", "list.csv");
             app.pressKey(Qt::Key_Return);
         },
         documents + "/sub/list.csv"},
        {[&] { app.type("fileNameTextField", app.files.storagePath("elsewhere/list.csv")); },
         app.files.storagePath("elsewhere/list.csv")},
        {[&] { app.type("fileNameTextField", "sub/名簿"); }, documents + "/sub/名簿.csv"},
    };
    QList<QByteArray> written;
    for (const auto& [choose, path] : choices) {
        openSaveDialog();
        choose();
        app.tapAt(dialogButton("保存"));
        EXPECT_FALSE(app.isShown("saveFailed"));
        const Result<QByteArray> file = app.files.read(path);
        written << (file ? *file : "nothing at " + path.toUtf8());
    }
    EXPECT_EQ(app.desktop.suggestedNames, QStringList(5, "kalvolist2026415.csv"));
    EXPECT_TRUE(written[0].startsWith("\"LMS ID\",\"受講者名\","));
    EXPECT_TRUE(QString(written[0]).contains("\n\rK2026003, 鈴木 健, 総合通信 標準クラス, , "));
    EXPECT_EQ(written, QList<QByteArray>(5, written[0]));
    (void)app.files.write(buildPath("screens/app/portal-save-dialog.csv"), written[1]);

    app.files.refusesWrite = [](const QString&) { return true; };
    openSaveDialog();
    app.tapAt(dialogButton("保存"));
    app.tap("replaceQuestion/replaceBtn");  // the first choice's file is still there
    EXPECT_TRUE(app.text("saveFailed/popupMessage").contains(documents + "/kalvolist2026415.csv"));
    app.saveScreen("app/portal-save-failed");
    app.tap("saveFailed/okBtn");
    EXPECT_FALSE(app.isShown("saveFailed"));
}

TEST_F(PortalTest, AsksBeforeSavingOverAFile) {
    const auto restoreLocale = qScopeGuard([locale = QLocale()] { QLocale::setDefault(locale); });
    const JapaneseQtTexts japanese;
    signInOnPortal();
    app.tapOnPortal("#tab-learners");
    const QString path = app.files.storagePath("Documents/sub/名簿.csv");
    ASSERT_TRUE(app.files.write(path, "kept"));
    const auto fileText = [&] {
        const Result<QByteArray> file = app.files.read(path);
        return file ? *file : QByteArray("nothing");
    };

    // The name is checked once it has its extension.
    openSaveDialog();
    app.type("fileNameTextField", "sub/名簿");
    app.tapAt(dialogButton("保存"));
    EXPECT_EQ(app.text("replaceQuestion/popupMessage"), "「名簿.csv」は既にあります。置き換えますか？");
    EXPECT_EQ(fileText(), "kept");
    savePage("portal-save-replace");
    // The question stands over the dialog, which keeps the name.
    EXPECT_TRUE(app.isShown("fileNameTextField"));
    EXPECT_EQ(app.text("fileNameTextField"), "名簿.csv");

    app.tap("replaceQuestion/keepBtn");
    EXPECT_FALSE(app.isShown("replaceQuestion"));
    app.waitFor([&] { return app.isShown("fileDialogDelegate0"); }, "the save dialog's list");
    EXPECT_EQ(app.text("fileNameTextField"), "名簿.csv");
    EXPECT_NO_THROW(dialogButton("名簿.csv"));  // the list of the folder that was chosen
    EXPECT_EQ(fileText(), "kept");

    app.tapAt(dialogButton("保存"));
    app.tap("replaceQuestion/replaceBtn");
    EXPECT_FALSE(app.isShown("replaceQuestion"));
    EXPECT_FALSE(app.isShown("saveFailed"));
    EXPECT_TRUE(fileText().startsWith("\"LMS ID\","));
}

TEST_F(PortalTest, TheStartPageComesBackThreeSecondsAfterSigningOut) {
    signInOnPortal();
    app.tapOnPortal("#tab-account");
    savePage("portal-account");
    app.tapOnPortal("#signout");
    page.waitFor("location.href.includes('signout.jsp')");
    app.site.clearRequests();
    app.advance(100 + 2999);
    page.waitForPaint();
    EXPECT_TRUE(app.site.requests({.path = "/Kalvo"}).isEmpty());
    app.advance(1);
    page.text("#signin-K2026002");
    savePage("portal-sign-in");

    // A page that takes the screen ends the watch.
    app.openPortal("K2026002");
    EXPECT_EQ(page.text("#learner"), "佐藤 花子 さん");
    app.tapOnPortal("#signout");
    page.waitFor("location.href.includes('signout.jsp')");
    app.callBack("setSwvbFullScreen");
    app.advance(10'000);
    page.waitForPaint();
    EXPECT_EQ(page.text("h1"), "ログアウトしました。");
}

TEST_F(PortalTest, TakesCallsOnlyFromItsOwnPagesAndNotFromTheirFrames) {
    const QByteArray caller = R"(<script>onload = () => setTimeout(() => location.href = "tuoba:[SWVData]" +
        btoa(JSON.stringify({method: "swvUrlOpenBrowser", arguments: [location.href]})))</script>)";
    site::Site stranger(buildPath("sample"));
    stranger.putFile("course/call.html", caller);
    app.site.putFile("course/call.html", caller);
    app.site.putFile("course-x/call.html", caller);
    app.site.putFile("course/frame.html",
                     "<iframe src='" + stranger.contentBase().toUtf8() + "/course/call.html'></iframe>");
    // The content lies in a folder of a host that serves more.
    const QString content = app.site.contentBase() + "/course";
    for (QString* address : {&app.settings.devLocalhostContentsPath, &app.settings.honbanContentsPath,
                             &app.settings.sandboxContentsPath})
        *address = content;
    signInOnPortal();

    const QString own = content + "/call.html";
    for (const QString& address :
         {stranger.contentBase() + "/course/call.html", app.site.contentBase() + "/course-x/call.html",
          content + "/frame.html", own}) {
        page.evaluate("location.href = '" + address + "'");
        page.waitFor("location.href == '" + address +
                     "' && document.readyState == 'complete' && performance.now() > 1000");
    }
    app.waitFor([&] { return !app.desktop.openedUrls.isEmpty(); });
    EXPECT_EQ(app.desktop.openedUrls, QStringList{own});
}

TEST_F(PortalTest, OpensOnlyWebAndMailAddressesOutside) {
    app.start();
    for (const char* address :
         {"file:///etc/passwd", "app:/data", "/bin/sh", "", "HTTPS://a.example", "mailto:a@b.example"})
        app.callBack("swvUrlOpenBrowser", address);
    EXPECT_EQ(app.desktop.openedUrls, (QStringList{"https://a.example", "mailto:a@b.example"}));
}

TEST_F(PortalTest, OnWindowsTheFormsAndTheGraphAreTheSitesOwnPages) {
    app.device.osText = "Windows 10";
    signInOnPortal();
    // Each form's page asks for the form again as it loads; only that request may be skipped.
    const char* const rows[][3] = {{"#tab-account", "#chg_mail", "pub_chg_mail"},
                                   {"#tab-account", "#chrge_info", "pub_charge_info"},
                                   {"#tab-plan", "#graph", "kalvo_learning_scheme"}};
    for (const auto& [tab, button, shown] : rows) {
        app.tapOnPortal(tab);
        page.evaluate("window.isEarlier = true");
        app.tapOnPortal(button);
        page.waitFor(QString("!window.isEarlier && location.href.endsWith('%1')").arg(shown));
        app.waitForPortal();
        app.resize(app.window().size() == phoneSize ? tabletSize : phoneSize);
        EXPECT_EQ(app.rect("portalPage").size(), app.window().size());
        EXPECT_FALSE(SharedData::getLoadFlexSwfStatus());
        page.waitForPaint();
    }
}

TEST_F(PortalTest, TheLearnerAnswersAPagesQuestions) {
    signInOnPortal();
    const char* const rows[][3] = {{"confirm('送信しますか？')", "okBtn", "true"},
                                   {"confirm('送信しますか？')", "cancelBtn", "false"},
                                   {"prompt('送信しますか？', 'はい')", "okBtn", "'はい'"},
                                   {"alert('送信しますか？')", "okBtn", "undefined"}};
    for (const auto& [question, button, answer] : rows) {
        page.evaluate(
            QString("window.answer = null; setTimeout(() => window.answer = %1, 50)").arg(question));
        app.waitFor([&] { return app.isShown("pageDialog"); }, "the dialog");
        app.settle();
        EXPECT_EQ(app.text("pageDialog/popupMessage"), "送信しますか？");
        app.saveScreen(QString("app/portal-") + QString(question).section('(', 0, 0));
        app.tap(QString("pageDialog/") + button);
        page.waitFor(QString("window.answer === ") + answer);
    }
}

// The portal stays for as long as the app runs, and so do the handles of a selection on it.
TEST_F(PortalTest, KeepsWorkingUnderATouchSelection) {
    signInOnPortal();
    page.hold("h2");
    EXPECT_FALSE(page.evaluate("getSelection().toString()").toString().isEmpty());
    app.tapOnPortal("#tab-records");
    app.resize(phoneSize);
    EXPECT_TRUE(page.text("main").contains("学習記録はまだありません。"));
}

TEST_F(PortalTest, ThePageAreaFollowsTheWindowOnlyWhileThePortalShows) {
    app.start();
    app.resize(phoneSize);
    EXPECT_EQ(app.rect("portalPage").size(), phoneSize);
    app.launch("graph");
    EXPECT_TRUE(app.isShown("fLearningPlanView"));
    app.resize(portraitSize);
    EXPECT_FALSE(app.isShown("portalPage"));

    app.callBack("swvbDebug");
    EXPECT_FALSE(app.isShown("fLearningPlanView"));
    EXPECT_EQ(app.rect("portalPage").size(), portraitSize);
}

}  // namespace kalvo::test
