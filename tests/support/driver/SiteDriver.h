#pragma once

#include <QJsonValue>

#include "site/Site.h"
#include "site/portal/Course.h"
#include "support/driver/AppDriver.h"
#include "support/driver/NumberedHttp.h"
#include "support/driver/WebPage.h"

namespace kalvo::test {

// The whole app against a practice site of its own, which serves the sample course.
//
//     SiteDriver app;
//     app.start();
//     app.launch("ktkk_010101", "B");   // the quick way; or through the web view:
//     app.openPortal();
//     app.tapOnPortal("#ktkk_010101-B");
class SiteDriver : public AppDriver {
public:
    SiteDriver();

    site::Site site;
    WebPage portalPage{*this, "portalPage"};

    // The quick way calls the page callback with the portal's hand-off text and starts no web engine.
    QJsonValue callBack(const QString& name, const QString& argument = {});
    // Launches do this for the sample learner unless someone has signed in.
    void signIn(const QString& lmsId = site::Site::sampleLmsId);
    // Signs in on the portal only: the app learns of the session with the next launch.
    void openSession(const QString& lmsId = site::Site::sampleLmsId);
    const QString& sessionId() const { return m_sessionId; }
    // Any item of tools/site/portal/Course.cpp: lesson, video, test, direct activity, form or graph.
    void launch(const QString& itemId, const QString& level = "A");
    // Content that the course does not list, such as files given to site.putFile(). Its item id is "item1".
    void launchLesson(const QString& number, const QString& level = "A", const QString& classCode = "d1");
    void launchTest(const QString& requestName);
    void launchDirect(const QString& pagePath);

    // Loads the portal in the web view and signs in with a tap, which leads to the course list.
    void openPortal(const QString& lmsId = site::Site::sampleLmsId);
    // Taps an element and waits for what it leads to: the next page, or the app's having been called.
    // The tabs are #tab-course, #tab-plan (graph), #tab-records, #tab-learners, #tab-account (forms)
    // and #tab-app; an item's button has its item id.
    void tapOnPortal(const QString& selector);
    // Waits until the portal's page has loaded and made its calls.
    void waitForPortal();

private:
    void launchItem(const site::CourseItem& item, const QString& level);

    NumberedHttp m_http;
    QString m_sessionId;
    QString m_lmsId;
};

}  // namespace kalvo::test
