import QtQuick
import Kalvo.Core
import Kalvo.Stage

Item {
    id: root

    required property HeaderPage screen

    HeaderMenu {
        id: header

        objectName: "headerMenu"
        width: parent.width
        height: root.screen.getHdHeight
        page: root.screen
    }

    Item {
        objectName: "bodyMenu"
        anchors.top: header.bottom
        width: parent.width
        height: root.screen.getBodyHeight

        Card {
            anchors.centerIn: parent
            width: Math.min(520, parent.width - 2 * Theme.gap)
            height: content.height + 4 * Theme.gap
            radius: Theme.radiusLarge

            Column {
                id: content

                anchors.centerIn: parent
                spacing: Theme.gapLarge

                AppText {
                    objectName: "headerMenuLabel"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.screen.title
                    color: Theme.primary
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                }
                AppText {
                    text: "この内容は学習ポータルでご覧ください。"
                    color: Theme.textMuted
                }
                AppButton {
                    objectName: "portalBtn"
                    anchors.horizontalCenter: parent.horizontalCenter
                    kind: AppButton.Primary
                    text: "学習ポータルへ"
                    onClicked: root.screen.changeView("SWVB")
                }
            }
        }
    }
}
