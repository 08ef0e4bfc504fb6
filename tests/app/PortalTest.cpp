#include <QDir>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>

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
        waitForFolder(QFileInfo(documents).fileName());
    }

    // Waits until the dialog lists the folder of that name.
    void waitForFolder(const QString& name) {
        app.waitFor(
            [&] {
                return app.isShown("folderOnShow") && app.text("folderOnShow") == name &&
                       app.property("folderRows", "isListed").toBool();
            },
            "the save dialog's folder");
    }

    void openFolder(const QString& name) {
        app.tap("entry_" + name);
        waitForFolder(name);
    }

    QByteArray fileText(const QString& path) {
        const Result<QByteArray> file = app.files.read(path);
        return file ? *file : "nothing at " + path.toUtf8();
    }

    SiteDriver app;
    WebPage& page = app.portalPage;
    const QString documents = app.files.storagePath("Documents");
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
    signInOnPortal();
    app.tapOnPortal("#tab-learners");
    savePage("portal-learners");
    QDir().mkpath(documents + "/empty");
    QDir().mkpath(documents + "/sub/2025年度");
    ASSERT_TRUE(app.files.write(documents + "/sub/old.csv", "old"));
    ASSERT_TRUE(app.files.write(documents + "/sub/notes.txt", "not listed"));

    struct Choice {
        std::function<void()> choose;
        QString path;
        bool byEnter = false;
    };
    const QString typedName = "受講者 4月#1.csv";
    const Choice choices[] = {
        {[] {}, documents + "/kalvolist2026415.csv"},
        {[&] { openFolder("empty"); }, documents + "/empty/kalvolist2026415.csv"},
        {[&] {
             openFolder("sub");
             app.type("fileNameField", "z.csv");
             savePage("portal-save-dialog");
         },
         documents + "/sub/z.csv"},
        {[&] { app.type("fileNameField", typedName); }, documents + '/' + typedName},
        {[&] { app.type("fileNameField", "list."); }, documents + "/list.csv"},
        {[&] { app.type("fileNameField", "sub/名簿"); }, documents + "/sub/名簿.csv"},
        {[&] { app.type("fileNameField", app.files.storagePath("elsewhere/list.csv")); },
         app.files.storagePath("elsewhere/list.csv")},
        {[&] {
             app.type("fileNameField", "enter");
             openFolder("empty");
         },
         documents + "/empty/enter.csv", true},
    };
    QList<QByteArray> written;
    for (const auto& [choose, path, byEnter] : choices) {
        openSaveDialog();
        choose();
        if (byEnter)
            app.pressKey(Qt::Key_Return);
        else
            app.tap("saveBtn");
        EXPECT_FALSE(app.isShown("saveDialog")) << path.toStdString();
        EXPECT_FALSE(app.isShown("saveFailed"));
        written << fileText(path);
    }
    EXPECT_EQ(app.desktop.suggestedNames, QStringList(std::size(choices), "kalvolist2026415.csv"));
    EXPECT_TRUE(written[0].startsWith("\"LMS ID\",\"受講者名\","));
    EXPECT_TRUE(QString(written[0]).contains("\n\rK2026003, 鈴木 健, 総合通信 標準クラス, , "));
    EXPECT_EQ(written, QList<QByteArray>(std::size(choices), written[0]));
    (void)app.files.write(buildPath("screens/app/portal-save-dialog.csv"), written[2]);

    // A name that names no file cannot be saved.
    openSaveDialog();
    for (const char* typed : {"", "sub/"}) {
        app.type("fileNameField", typed);
        EXPECT_FALSE(app.property("saveBtn", "enabled").toBool()) << typed;
        app.tap("saveBtn");
        app.pressKey(Qt::Key_Return);
        EXPECT_TRUE(app.isShown("saveDialog"));
    }
    app.tap("cancelBtn");
    EXPECT_FALSE(app.isShown("saveDialog"));
    // Keys go to the dialog as soon as it opens.
    openSaveDialog();
    app.pressKey(Qt::Key_Escape);
    EXPECT_FALSE(app.isShown("saveDialog"));
    EXPECT_EQ(QDir(documents).entryList(QDir::Files),
              (QStringList{"kalvolist2026415.csv", "list.csv", typedName}));
}

TEST_F(PortalTest, TheNameStaysWhileTheUserMovesBetweenFolders) {
    signInOnPortal();
    app.tapOnPortal("#tab-learners");
    QDir().mkpath(documents + "/sub/deeper");
    ASSERT_TRUE(app.files.write(documents + "/sub/old.csv", "old"));

    openSaveDialog();
    app.type("fileNameField", "名簿");
    const std::pair<std::function<void()>, QString> moves[] = {
        {[&] { openFolder("sub"); }, "sub"},
        {[&] { openFolder("deeper"); }, "deeper"},
        {[&] { app.tap("upBtn"); }, "sub"},
        {[&] { app.tap("folderStep_Documents"); }, "Documents"},
    };
    for (const auto& [move, folder] : moves) {
        move();
        waitForFolder(folder);
        EXPECT_EQ(app.text("fileNameField"), "名簿") << folder.toStdString();
    }
    openFolder("sub");
    app.tap("entry_old.csv");
    EXPECT_EQ(app.text("fileNameField"), "old.csv");
    EXPECT_TRUE(app.property("entry_old.csv", "highlighted").toBool());
}

TEST_F(PortalTest, AsksBeforeSavingOverAFile) {
    signInOnPortal();
    app.tapOnPortal("#tab-learners");
    const QString path = documents + "/sub/名簿.csv";
    ASSERT_TRUE(app.files.write(path, "kept"));

    // The name is checked once it has its extension.
    openSaveDialog();
    app.type("fileNameField", "sub/名簿");
    app.tap("saveBtn");
    EXPECT_EQ(app.text("replaceQuestion/popupMessage"), "「名簿.csv」は既にあります。置き換えますか？");
    EXPECT_EQ(fileText(path), "kept");
    savePage("portal-save-replace");

    // The question stands over the dialog, which goes on as it was.
    app.tap("replaceQuestion/keepBtn");
    EXPECT_FALSE(app.isShown("replaceQuestion"));
    EXPECT_EQ(app.text("fileNameField"), "sub/名簿");
    EXPECT_EQ(fileText(path), "kept");

    openFolder("sub");
    app.tap("entry_名簿.csv");
    app.tap("saveBtn");
    app.tap("replaceQuestion/replaceBtn");
    EXPECT_FALSE(app.isShown("replaceQuestion"));
    EXPECT_FALSE(app.isShown("saveDialog"));
    EXPECT_FALSE(app.isShown("saveFailed"));
    EXPECT_TRUE(fileText(path).startsWith("\"LMS ID\","));
}

TEST_F(PortalTest, AfterAFailedWriteTheDialogComesBackAsItWas) {
    signInOnPortal();
    app.tapOnPortal("#tab-learners");
    QDir().mkpath(documents + "/sub");
    ASSERT_TRUE(app.files.write(documents + "/kalvolist2026415.csv", "kept"));
    app.files.refusesWrite = [](const QString&) { return true; };

    openSaveDialog();
    app.tap("saveBtn");
    app.tap("replaceQuestion/replaceBtn");
    EXPECT_TRUE(app.text("saveFailed/popupMessage").contains(documents + "/kalvolist2026415.csv"));
    EXPECT_FALSE(app.isShown("saveDialog"));
    app.saveScreen("app/portal-save-failed");
    app.tap("saveFailed/okBtn");
    EXPECT_FALSE(app.isShown("saveFailed"));
    EXPECT_EQ(app.text("folderOnShow"), "Documents");
    EXPECT_EQ(app.text("fileNameField"), "kalvolist2026415.csv");

    openFolder("sub");
    app.type("fileNameField", "list");
    app.tap("saveBtn");
    EXPECT_TRUE(app.text("saveFailed/popupMessage").contains(documents + "/sub/list.csv"));
    app.tap("saveFailed/okBtn");
    EXPECT_EQ(app.text("folderOnShow"), "sub");
    EXPECT_EQ(app.text("fileNameField"), "list");

    app.files.refusesWrite = nullptr;
    app.tap("saveBtn");
    EXPECT_FALSE(app.isShown("saveDialog"));
    EXPECT_TRUE(fileText(documents + "/sub/list.csv").startsWith("\"LMS ID\","));
    EXPECT_EQ(fileText(documents + "/kalvolist2026415.csv"), "kept");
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
