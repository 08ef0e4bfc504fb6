/*
 * Puts together the main markup of the portal's pages from the CRM tables, the course items and
 * the visitor's handoff, without changing any of them. The LMS ID in the handoff leads to the
 * learner's enrolment, whose ids lead on to the contact and the class. Pages that offer course
 * items share one helper and differ in the filter they pass to it. The results are bare markup,
 * which the caller has to place in a full page.
 */
#include "site/portal/Pages.h"

#include "site/ContentFiles.h"
#include "site/portal/Html.h"
#include "site/portal/LearnerList.h"

namespace kalvo::site::pages {
namespace {

using enum CourseItem::Kind;

// Keeps the order of courseItems() and makes one row for each item that isShown accepts, with one
// button for each of its levels. The filter is called only while this runs, so it may capture the
// caller's locals by reference.
QString itemRows(const Visit& visit, const std::function<bool(const CourseItem&)>& isShown) {
    // The badge stands at the front of the row; the caption starts the button's text, and the
    // level is added to it. A lesson at level "A" reads "レベルA".
    static const QMap<CourseItem::Kind, std::pair<QString, QString>> badgesAndCaptions = {
        {lesson, {"講義", "レベル"}}, {video, {"動画", "視聴する"}},  {test, {"テスト", "受験する"}},
        {direct, {"演習", "開く"}},   {form, {"届出", "手続きする"}}, {graph, {"進捗", "表示する"}},
    };
    QString rows;
    for (const CourseItem& item : courseItems()) {
        if (!isShown(item))
            continue;
        // A kind without an entry in this constant map would give an empty badge and caption, so a
        // new kind needs a line above.
        const auto [badge, caption] = badgesAndCaptions[item.kind];
        QString buttons;
        for (const QString& level : item.levels()) {
            // The level keeps the button ids of one item apart: "x" at level "A" gets "x-A", while
            // an empty level leaves "x".
            buttons += html::button(level.isEmpty() ? item.itemId : item.itemId + '-' + level,
                                    caption + level, visit.handoff.callFor(item, level));
        }
        rows += html::row(badge, item.title, item.summary, buttons);
    }
    return rows;
}

Row enrolmentOf(const Visit& visit) {
    return visit.crm.tables().find("Opportunity2__c", "LMS_Id__c", visit.handoff.lmsId);
}

// The lesson status and the study time, or a test's verdict and score.
QString outcomeOf(const Row& log) {
    // Data4__c decides how the comma-separated Data5__c is read. For a score, "a,b,80,c,passed"
    // gives "合格（80点）"; otherwise "a,b,completed,61.7" gives "修了（62秒）". value() returns an empty
    // string past the end, so a short log still gets a text, and a missing time counts as 0
    // seconds.
    const QStringList values = log["Data5__c"].split(',');
    if (log["Data4__c"].contains("score.raw"))
        return (values.value(4) == "passed" ? "合格（" : "不合格（") + values.value(2) + "点）";
    return QString(values.value(2) == "completed" ? "修了（%1秒）" : "学習中（%1秒）")
        .arg(qRound(values.value(3).toDouble()));
}

QString titleOf(const QString& itemId) {
    // An id that is not among the course items is shown itself, so its log keeps a readable first
    // column.
    const auto item = std::ranges::find(courseItems(), itemId, &CourseItem::itemId);
    return item == courseItems().end() ? itemId : item->title;
}

}  // namespace

QString signIn(const Tables& tables) {
    QString rows;
    // The buttons submit the form that encloses the rows. A browser sends the name and value of
    // the pressed button alone, so "lms" holds just the chosen learner's ID.
    for (const Row& user : tables.rows("User")) {
        const QString lmsId = user["LMS_Id__c"];
        rows += html::row(
            "受講者", user["Name"], "LMS ID " + lmsId,
            QString(R"(<button id="signin-%1" class="main" name="lms" value="%1">ログイン</button>)")
                .arg(lmsId.toHtmlEscaped()));
    }
    return R"(<div class="narrow"><h1>電気通信の工事を、基礎から学ぶ。</h1><form method="post" action="/Kalvo/login">)" +
           html::card("受講者を選んでログイン", rows) + "</form></div>";
}

QString signedOut() {
    return R"(<div class="narrow"><h1>ログアウトしました。</h1><p class="note">まもなくログイン画面に戻ります。</p></div>)";
}

QString courseList(const Visit& visit) {
    QString cards;
    // Each section gets a card even when no item belongs to it. The menu follows in a card of its
    // own, since it is not a course item.
    for (const QString& section : courseSections())
        cards += html::card(section,
                            itemRows(visit, [&](const CourseItem& item) { return item.section == section; }));
    const QString menu =
        html::button("menu", "目次を開く", {"setMenuManifest", "kalvoAll_imsmanifest.xml"}, false);
    return cards + html::card("講座の目次",
                              html::row("目次", "目次から選ぶ", "講座の全体を、章ごとにたどります。", menu));
}

QString studyPlan(const Visit& visit) {
    // The class name takes two lookups, as the enrolment holds just the id of the class. The
    // default for "End_Plan__c" applies when the key is absent; a stored empty value stays empty.
    const Row enrolment = enrolmentOf(visit);
    const QString group = visit.crm.tables().find("Class__c", "Id", enrolment["Class__c"])["Name"];
    return html::card("受講期間",
                      html::table({"受講クラス", "受講開始日", "目標修了日", "受講期限"},
                                  {{group, enrolment["Start_Ymd__c"],
                                    enrolment.value("End_Plan__c", "未設定"), enrolment["End_Ymd__c"]}})) +
           html::card("進捗", itemRows(visit, [](const CourseItem& item) { return item.kind == graph; }));
}

QString records(const Visit& visit) {
    // Prepending turns the order of the tables round, so the last entry added is listed first.
    // Only the study logs are narrowed to the visitor; mails and errors are listed for everybody.
    QList<QStringList> logs;
    for (const Row& log : visit.crm.tables().rows("Scorm_log__c")) {
        if (log["LMS_Id__c"] == visit.handoff.lmsId)
            logs.prepend({titleOf(log["Data2__c"]), log["Data1__c"], log["Data6__c"], outcomeOf(log)});
    }
    QList<QStringList> mails;
    for (const Mail& mail : visit.crm.mails())
        mails.prepend({mail.to, mail.subject, mail.body.trimmed()});
    QList<QStringList> errors;
    for (const Row& error : visit.crm.tables().rows("FlexErrorLogs__c"))
        errors.prepend({error["date__c"], error["Name"], error["msg__c"]});

    return html::card("学習記録",
                      html::table({"教材", "開始", "終了", "結果"}, logs, "学習記録はまだありません。")) +
           html::card("送信されたメール",
                      html::table({"宛先", "件名", "本文"}, mails, "メールはまだありません。")) +
           html::card("エラー記録", html::table({"日時", "内容", "詳細"}, errors, "エラーはありません。"));
}

QString learnerList(const Visit& visit) {
    // The list is fetched once for both the table and the button, so the saved CSV matches the
    // rows on the page. The button's argument also carries "cbt_state", which has no column here.
    const QList<Row> learners = learnerRows(visit.crm.tables());
    QList<QStringList> rows;
    for (const Row& learner : learners)
        rows.append({learner["lmsid"], learner["name"], learner["className"], learner["Start_Ymd"],
                     learner["End_Ymd"]});
    return html::card("受講者一覧",
                      html::table({"LMS ID", "受講者名", "受講クラス", "受講開始日", "受講期限"}, rows),
                      html::button("csv", "CSVで保存", {"downloadCsvData", learnerListText(learners)}));
}

QString account(const Visit& visit) {
    // The contact has no LMS ID in this lookup; it is reached through the enrolment's
    // "Contact__c".
    const Row contact = visit.crm.tables().find("Contact", "Id", enrolmentOf(visit)["Contact__c"]);
    return html::card("登録内容", html::table({"LMS ID", "氏名", "メールアドレス"},
                                              {{visit.handoff.lmsId, contact["Name"], contact["Email"]}})) +
           html::card("変更の手続き",
                      itemRows(visit, [](const CourseItem& item) { return item.kind == form; }));
}

QString appInfo(const Visit& visit) {
    // The name serves both as the end of the button's id and as the argument for the app, so the
    // three choices below differ in both.
    const auto origin = [](const QString& name, const QString& caption) {
        return html::button("origin-" + name, caption, {"setContentsPathOrigin", name}, false);
    };
    // The address starts with the origin because it is opened in a browser, where a path alone
    // would have no page to be resolved against.
    const QString help = visit.handoff.origin + ContentFiles::basePath + "help_mobile.html";
    return html::card("アプリ情報", R"(<p id="version" class="note">アプリの外で表示しています。</p>)",
                      html::button("back", "前のページへ", {"historyBack"}, false)) +
           html::card(
               "サポート",
               html::row("案内", "操作ガイド", "講義画面の使い方をブラウザーで表示します。",
                         html::button("help", "開く", {"swvUrlOpenBrowser", help})) +
                   html::row("表示", "講義画面に戻る", "学習の途中の講義があれば、その画面に戻ります。",
                             html::button("resume", "戻る", {"showPresentView"}, false)) +
                   html::row("表示", "画面の表示を直す", "ポータルを画面いっぱいに表示し直します。",
                             html::button("refit", "表示し直す", {"swvbDebug"}, false)) +
                   html::row(
                       "設定", "教材の配信元", "次に開く教材から切り替わります。",
                       origin("portal", "標準") + origin("honban", "本番") + origin("sandbox", "検証用")));
}

// The visit is not needed, but the parameter gives this page the same signature as the others.
QString webForm(const Visit&) {
    // The app expects this page to ask for the form once more, and skips that request.
    return R"(<i data-on-load="showForceFlexSWF"></i>)" +
           html::card("変更の手続き",
                      R"(<p class="note">練習用サイトには、Web版の手続きフォームはありません。</p>)",
                      html::button("back", "前のページへ", {"historyBack"}, false));
}

}  // namespace kalvo::site::pages
