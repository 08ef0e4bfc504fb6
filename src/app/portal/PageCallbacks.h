#pragma once

#include <QJsonValue>
#include <QUrl>

namespace kalvo {

class AppRoot;
class ContentLauncher;
class fMenuView;
class RecordWriter;
class SWVB;

// What the portal's pages can ask of the app: see docs/portal-protocol.md.
class PageCallbacks {
public:
    PageCallbacks(AppRoot& root, SWVB& portal, fMenuView& menu, ContentLauncher& launcher,
                  RecordWriter& records);
    Q_DISABLE_COPY_MOVE(PageCallbacks)

    // Runs the callback of that name. The result is null unless the callback has an answer.
    QJsonValue call(const QString& name, const QString& argument);

private:
    // False when the location is a call, which the web view must then not follow.
    bool allowsLocation(const QUrl& target, bool isMainFrame);

    void setMenuManifest(const QString& path);
    void setSwvbFullScreen(const QString&);
    void backToLogin(const QString& path);
    void swvbDebug(const QString&);
    void swvUrlOpenBrowser(const QString& address);
    void showForceFlexSWF(const QString& handoff);
    void showForceFlexSWFGraph(const QString& handoff);
    void showForceFlexVideo(const QString& handoff);
    void showLearningContents(const QString& launchText);
    void showPresentView(const QString&);
    void kalvoLoginCheck(const QString& handoff);
    void setContentsPathOrigin(const QString& origin);
    void historyBack(const QString& argument);
    void downloadCsvData(const QString& escapedList);

    AppRoot& m_root;
    SWVB& m_portal;
    fMenuView& m_menu;
    ContentLauncher& m_launcher;
    RecordWriter& m_records;
};

}  // namespace kalvo
