import QtQuick
import Kalvo.Stage

// Shows a WebView at its viewport, in the parent's coordinates.
Item {
    id: root

    required property WebView view

    function startEngine() {
        if (view.started && engine.status === Loader.Null)
            engine.setSource("WebEnginePage.qml", { "view": view });
    }

    x: view.viewport.x
    y: view.viewport.y
    width: view.viewport.width
    height: view.viewport.height
    visible: width > 0 && height > 0
    Component.onCompleted: startEngine()

    Connections {
        function onLoadRequested() { root.startEngine(); }

        target: root.view
    }

    Loader {
        id: engine

        // A hidden page keeps a real size, so that it keeps its layout and its scroll position.
        width: root.width > 0 ? root.width : Window.width
        height: root.height > 0 ? root.height : Window.height
    }

    LoadFailureBar {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - Theme.gap
        width: Math.min(parent.width - 2 * Theme.gap, 720)
        view: root.view
    }
}
