import QtQuick
import Kalvo.App
import Kalvo.Core
import Kalvo.Stage

// The window: the views, over them the bars and the two web views, and at launch the splash.
Window {
    id: root

    required property KalvoMobile app

    title: "Kalvo"
    color: Theme.ground
    minimumWidth: 360
    minimumHeight: 320
    NoViewScreen {
        anchors.fill: parent
        visible: root.app.showsNoView
        onLeaveRequested: root.app.showHomeView()
    }

    Repeater {
        model: root.app.views

        ScreenLoader {
            required property View modelData

            objectName: modelData.objectName
            anchors.fill: parent
            visible: modelData.visible
            screen: modelData
        }
    }

    AppText {
        objectName: "sceneTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.app.sceneTitleVisible && text !== ""
        text: root.app.sceneTitle
    }

    Controls {
        objectName: "controls"
        width: parent.width
        height: timeBar.y
        bars: root.app.bars
    }

    TimeBar {
        id: timeBar

        objectName: "timecontroller"
        anchors.bottom: parent.bottom
        width: parent.width
        bar: root.app.bars.timecontroller
    }

    WebViewItem {
        objectName: "portalPage"
        view: root.app.portalPage

        // A lesson's time-out leads to the portal even in local-menu mode, where there may be none.
        AppButton {
            objectName: "toMenuBtn"
            anchors.centerIn: parent
            visible: root.app.localMenuMode && root.app.portalPage.failed
            kind: AppButton.Primary
            iconName: "list"
            text: "講座の目次へ"
            onClicked: root.app.showHomeView()
        }
    }

    WebViewItem {
        objectName: "onlineSwv"
        view: root.app.onlineSwv
    }

    SplashPicture {
        objectName: "splash"
        anchors.fill: parent
        visible: root.app.splashVisible

        InputBlocker {}
    }

    Loader {
        id: saveDialog

        anchors.fill: parent
    }

    Connections {
        function onSavePathAsked(folder: url, suggestedName: string) {
            saveDialog.source = "";
            saveDialog.setSource("SaveDialog.qml", { "app": root.app, "folder": folder, "name": suggestedName });
        }

        target: root.app.desktop
    }
}
