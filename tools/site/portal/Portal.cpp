/*
 * Routes a portal request to a resource, a sign-in or sign-out step, or a page for the signed-in
 * learner. The order of the checks matters: whatever must work without a session comes before the
 * lookup of the user, and an unknown session ends at the sign-in page. After that the tab table
 * picks the page, and the same table supplies the links in the header. The session lives in the
 * CRM, while the browser holds just its id.
 */
#include "site/portal/Portal.h"

#include <QFile>
#include <QRegularExpression>
#include <QUrlQuery>

#include "site/ContentFiles.h"
#include "site/portal/Html.h"
#include "site/portal/Pages.h"

namespace kalvo::site {
namespace {

// The path is the part after "/Kalvo". It is both the link's target and the key by which a request
// finds its tab, so it must be unique.
struct Tab {
    QString id;
    QString path;
    QString title;
    QString (*main)(const pages::Visit&);
};

// The empty path makes the first tab the start page, where a redirect with an empty path also
// leads.
const Tab tabs[] = {
    {"tab-course", "", "講座", pages::courseList},
    {"tab-plan", "/apex/kalvo_learning_scheme", "学習計画", pages::studyPlan},
    {"tab-records", "/apex/kalvo_records", "学習記録", pages::records},
    {"tab-learners", "/apex/kalvo_learners", "受講者一覧", pages::learnerList},
    {"tab-account", "/apex/kalvo_userinfo", "登録情報", pages::account},
    {"tab-app", "/apex/kalvo_app", "サポート", pages::appInfo},
};

Response page(const QString& title, const QString& header, const QString& main) {
    return {.contentType = contentTypeOf(".html"), .body = html::document(title, header, main).toUtf8()};
}

// Status 303 makes the browser fetch the target with GET, even after the posted sign-in form. The
// cookie is written each time, so a caller has to pass the current id to keep the session; an
// empty id blanks it.
Response redirect(const QByteArray& path, const QString& sessionId) {
    const QByteArray cookie = "sid=" + sessionId.toUtf8() + "; Path=/Kalvo; HttpOnly; SameSite=Strict";
    return {.status = 303, .headers = {{"Location", "/Kalvo" + path}, {"Set-Cookie", cookie}}};
}

// Reads from the resources built into the program. The caller passes the last path segment alone,
// so folders in the request have no effect.
Response resource(const QString& name) {
    QFile file(":/portal/" + name);
    if (!file.open(QFile::ReadOnly))
        return {.status = 404};
    return {.contentType = contentTypeOf(name), .body = file.readAll()};
}

QString header(const QString& path, const Row& user) {
    QString links;
    for (const Tab& tab : tabs) {
        links += QString(R"(<a id="%1" href="/Kalvo%2"%3>%4</a>)")
                     .arg(tab.id, tab.path, tab.path == path ? R"( aria-current="page")" : "", tab.title);
    }
    return R"(<span id="learner" data-on-load="setSwvbFullScreen">)" + user["Name"].toHtmlEscaped() +
           " さん</span>" +
           html::button("signout", "ログアウト", {"backToLogin", "/secur/logout.jsp"}, false) + "<nav>" +
           links + "</nav>";
}

}  // namespace

Response answerPortal(const Request& request, CrmService& crm, const QString& origin) {
    // The word boundary keeps a cookie named "xsid" from matching. Without a match the captured id
    // is empty.
    static const QRegularExpression cookie(R"(\bsid=([^;]*))");
    static const QRegularExpression webForm(R"(^/apex/(pub_\w+|\w+_test_swf)$)");
    // "/Kalvo/apex/kalvo_records" becomes "/apex/kalvo_records", and "/Kalvo" alone becomes the
    // empty path of the first tab.
    const QString path = request.path.section("/Kalvo", 1);
    const QString sessionId = cookie.match(request.headers.value("cookie")).captured(1);

    // Resources need no session because the sign-in page uses the style sheet and scripts too.
    if (path.startsWith("/resource/"))
        return resource(path.section('/', -1));
    if (path == "/login")
        return redirect({}, crm.openSession(QUrlQuery(request.body).queryItemValue("lms")));
    if (path == "/secur/logout.jsp") {
        crm.closeSession(sessionId);
        return redirect("/signout.jsp", {});
    }
    // This has to come before the user check: the session is closed by now, and the visitor would
    // get the sign-in page at once.
    if (path == "/signout.jsp")
        return page("ログアウト", {}, pages::signedOut());

    // The sign-in page never calls the app: it also loads, unseen, behind the local menu.
    const Row user = crm.userOf(sessionId);
    if (user.isEmpty())
        return page("ログイン", {}, pages::signIn(crm.tables()));

    const pages::Visit visit{crm, {sessionId, user["LMS_Id__c"], origin}};
    if (const Tab* tab = std::ranges::find(tabs, path, &Tab::path); tab != std::end(tabs))
        return page(tab->title, header(path, user), tab->main(visit));
    if (webForm.match(path).hasMatch())
        return page("変更の手続き", header(path, user), pages::webForm(visit));
    // Unknown paths, "/Kalvo/" among them, go to the start page. Passing the id on keeps the
    // learner signed in.
    return redirect({}, sessionId);
}

}  // namespace kalvo::site
