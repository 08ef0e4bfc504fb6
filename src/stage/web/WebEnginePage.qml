import QtQuick
import QtWebEngine
import Kalvo.Stage

// A WebView's page in Qt WebEngine: with ConfinedProfile and PageDialog, all that knows the engine.
WebEngineView {
    id: root

    required property WebView view

    profile: view.localFolder === "" ? WebEngine.defaultProfile
                                     : confined.forFolder(view.localFolder) as WebEngineProfile
    backgroundColor: Theme.ground
    settings.errorPageEnabled: false
    // A confined page may take its scripts and pictures from the web, and lead there.
    settings.localContentCanAccessRemoteUrls: view.localFolder !== ""
    settings.unknownUrlSchemePolicy: WebEngineSettings.AllowAllUnknownUrlSchemes
    // The engine's own handles come from a module that need not be installed, and Qt 6.4 crashes
    // on the first touch selection without it.
    touchHandleDelegate: TouchHandle {}

    Component.onCompleted: url = view.requestedUrl
    onUrlChanged: view.location = url
    onCanGoBackChanged: view.canGoBack = canGoBack
    onRenderProcessTerminated: view.finishLoad(url, false)
    onContextMenuRequested: request => request.accepted = true
    onJavaScriptDialogRequested: request => dialog.show(request)
    onNavigationRequested: request => {
        if (!view.mayChangeLocation(request.url, request.isMainFrame))
            request.reject();
    }
    // A confined page gets no second window: such a link counts as a change of its own location.
    onNewWindowRequested: request => {
        if (view.localFolder !== "" && view.mayChangeLocation(request.requestedUrl, true))
            url = request.requestedUrl;
    }
    // A cancelled location change ends as a stopped load, which is neither outcome.
    onLoadingChanged: info => {
        if (info.status === WebEngineView.LoadSucceededStatus || info.status === WebEngineView.LoadFailedStatus)
            view.finishLoad(info.url, info.status === WebEngineView.LoadSucceededStatus);
    }

    ConfinedProfile { id: confined }

    PageDialog { id: dialog }

    Connections {
        function onLoadRequested() { root.url = root.view.requestedUrl; }
        function onBackRequested() { root.goBack(); }
        function onScriptRequested(script: string) { root.runJavaScript(script); }

        target: root.view
    }
}
