#pragma once

#include <QObject>
#include <QPointer>

namespace kalvo {

class AppRoot;
class HttpCall;
struct LessonChoice;
struct TestNames;

// Turns what the portal or the course menu asks for into shared state and a view change.
class ContentLauncher : public QObject {
public:
    explicit ContentLauncher(AppRoot& root);

    // `fromView` is shown again when nothing opens.
    void showLearningContents(const QString& launchText, const QString& fromView);
    void showVideo(const QString& address);
    // Opens what a course menu entry's address names; `siteUrl` is the menu's content base.
    void showMenuEntry(const QString& siteUrl, const QString& address);

private:
    void loadContentsHtml(const QString& address, const QString& type, const QString& fromView);
    bool openStartPage(const QString& page, const QString& type);
    void openLesson(const LessonChoice& lesson);
    void openTest(const TestNames& names);
    bool openActivity(const QString& pagePath, const QString& returnPage);
    void abandonStartPage();

    AppRoot& m_root;
    QPointer<HttpCall> m_startPage;
};

}  // namespace kalvo
