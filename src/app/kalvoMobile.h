#pragma once

#include "app/records/RecordWriter.h"
#include "core/AppRoot.h"
#include "core/Settings.h"
#include "platform/Desktop.h"
#include "platform/Timer.h"

namespace kalvo {

class ContentLauncher;
class PageCallbacks;

// The root application object: starts the app, builds its permanent children, and passes resizes
// and the lifecycle on to them.
class kalvoMobile : public kalvo::AppRoot {
    Q_OBJECT
    QML_NAMED_ELEMENT(KalvoMobile)
    QML_UNCREATABLE("There is exactly one")
    Q_PROPERTY(bool splashVisible READ isSplashVisible NOTIFY splashEnded)
    Q_PROPERTY(bool showsNoView READ showsNoView NOTIFY shownViewsChanged)
    Q_PROPERTY(bool localMenuMode READ isLocalMenuMode CONSTANT)
    Q_PROPERTY(kalvo::Desktop* desktop READ desktop CONSTANT)
    Q_PROPERTY(kalvo::WebView* portalPage MEMBER m_portalPage CONSTANT)
public:
    kalvoMobile(const Settings& settings, DeviceFacts device, QSizeF size);
    ~kalvoMobile() override;

    bool isSplashVisible() const { return m_splash.isRunning(); }
    bool showsNoView() const;
    static bool isLocalMenuMode();
    // The way out of a screen on which no view shows.
    Q_INVOKABLE void showHomeView();

    void resize(QSizeF size);
    void onDeactivate();
    void onActivate();
    void onExit();

    void scormContentsLogWrite() override { m_records.scormContentsLogWrite(); }
    void scormTestLogWrite(const QString& values) override { m_records.scormTestLogWrite(values); }
    PageCallbacks& pageCallbacks() const { return *m_pageCallbacks; }

signals:
    void splashEnded();
    void shownViewsChanged();

private:
    void preinitialize();
    void createChildren();
    void createPortalAndMenu();
    void creationComplete();
    void copyFromApdToApsForAndroid(const QString& folder);
    void setScreenSize();
    void followLifecycle();
    static Desktop* desktop() { return &Desktop::instance(); }

    DeviceFacts m_device;
    RecordWriter m_records;
    std::unique_ptr<ContentLauncher> m_launcher;
    std::unique_ptr<PageCallbacks> m_pageCallbacks;
    WebView* m_portalPage = nullptr;
    Timer m_splash;
    bool m_isActive = true;
};

}  // namespace kalvo
