import QtQuick
import QtWebEngine
import Kalvo.Stage

// A WebView's page in Qt WebEngine: the only file that knows the engine.
WebEngineView {
    id: root

    required property WebView view

    backgroundColor: Theme.ground
    settings.errorPageEnabled: false
    settings.unknownUrlSchemePolicy: WebEngineSettings.AllowAllUnknownUrlSchemes

    Component.onCompleted: url = view.requestedUrl
    onUrlChanged: view.location = url
    onCanGoBackChanged: view.canGoBack = canGoBack
    onRenderProcessTerminated: view.finishLoad(url, false)
    onContextMenuRequested: request => request.accepted = true
    onNavigationRequested: request => {
        if (!view.mayChangeLocation(request.url, request.isMainFrame))
            request.reject();
    }
    // A cancelled location change ends as a stopped load, which is neither outcome.
    onLoadingChanged: info => {
        if (info.status === WebEngineView.LoadSucceededStatus || info.status === WebEngineView.LoadFailedStatus)
            view.finishLoad(info.url, info.status === WebEngineView.LoadSucceededStatus);
    }

    Connections {
        function onLoadRequested() { root.url = root.view.requestedUrl; }
        function onBackRequested() { root.goBack(); }
        function onScriptRequested(script: string) { root.runJavaScript(script); }

        target: root.view
    }
}
