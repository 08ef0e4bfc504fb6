import QtQuick
import Kalvo.AccountForms
import Kalvo.Stage

Item {
    id: root

    required property EmbeddedFormView screen
    readonly property SubApplication application: screen.box.content

    AppHeader {
        id: header

        width: parent.width
        title: root.screen.hostsGraph ? "学習計画" : "登録情報の変更"
        iconName: root.screen.hostsGraph ? "chart" : "person"

        CloseButton {
            objectName: "closeBtn"
            enabled: !root.application || !root.application.busy
            onClicked: root.screen.returnToPortal()
        }
    }

    ScrollLoaderBox {
        objectName: "_swf"
        anchors.fill: parent
        anchors.topMargin: header.height
        box: root.screen.box
    }

    ScreenLoader {
        anchors.fill: parent
        screen: root.application ? root.application.popups : null
    }
}
