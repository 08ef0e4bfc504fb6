#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QRectF>
#include <QUrl>
#include <functional>

namespace kalvo {

// A web view as the app sees it, whatever engine shows the page. A WebViewItem puts it on screen;
// the engine starts with the first load.
class WebView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QRectF viewport READ viewport NOTIFY viewportChanged)
    Q_PROPERTY(QUrl requestedUrl MEMBER m_requestedUrl NOTIFY loadRequested)
    Q_PROPERTY(bool started READ isStarted NOTIFY loadRequested)
    Q_PROPERTY(QUrl location MEMBER m_location NOTIFY pageChanged)
    Q_PROPERTY(bool canGoBack MEMBER m_canGoBack NOTIFY pageChanged)
    Q_PROPERTY(bool failed READ hasFailed NOTIFY loadFinished)
    Q_PROPERTY(QString localFolder MEMBER m_localFolder CONSTANT)
public:
    using QObject::QObject;

    // The page's area in layout units. An empty one hides the page.
    QRectF viewport() const { return m_viewport; }
    void setViewport(const QRectF& viewport);

    // Before the first load: the page may read no local file outside this folder.
    void confineToFolder(const QString& folder) { m_localFolder = folder; }
    void load(const QUrl& url);
    Q_INVOKABLE void historyBack();
    // Loads the page that failed once more.
    Q_INVOKABLE void retry() { load(m_failedUrl); }
    bool hasFailed() const { return !m_failedUrl.isEmpty(); }
    void runScript(const QString& script) { emit scriptRequested(script); }
    QUrl location() const { return m_location; }
    bool isStarted() const { return !m_requestedUrl.isEmpty(); }

    // Asked before the page or one of its frames changes its location; false cancels the change.
    std::function<bool(const QUrl& target, bool isMainFrame)> allowsLocationChange;

    // For the engine's side.
    Q_INVOKABLE bool mayChangeLocation(const QUrl& target, bool isMainFrame) const;
    Q_INVOKABLE void finishLoad(const QUrl& url, bool succeeded);

signals:
    void loadFinished(bool succeeded);
    void pageChanged();
    void viewportChanged();

    // For the engine's side.
    void loadRequested();
    void backRequested();
    void scriptRequested(const QString& script);

private:
    QRectF m_viewport;
    QUrl m_requestedUrl;
    QUrl m_location;
    QUrl m_failedUrl;
    QString m_localFolder;
    bool m_canGoBack = false;
};

}  // namespace kalvo
