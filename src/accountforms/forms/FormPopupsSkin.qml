import QtQuick
import QtQuick.Layouts
import Kalvo.AccountForms
import Kalvo.Stage

Item {
    id: root

    required property FormPopups screen
    // Should the window have shrunk since the form was loaded, the pop-ups stay inside it.
    readonly property real areaWidth: Math.min(screen.area.width, width)
    readonly property real areaHeight: Math.min(screen.area.height, height)

    ScreenLoader {
        anchors.fill: parent
        screen: root.screen.addressWindow
    }

    Rectangle {
        anchors.fill: parent
        visible: root.screen.kind === FormPopups.AlertCustom || root.screen.kind === FormPopups.AlertCustom2
        color: Theme.scrim
        onVisibleChanged: if (visible) forceActiveFocus()

        InputBlocker {}

        // Centred in the lower half of the app area.
        Rectangle {
            objectName: root.screen.kind === FormPopups.AlertCustom ? "alertCustom" : "alertCustom2"
            x: 20
            y: Math.min(root.areaHeight * 0.75 - height / 2, root.areaHeight - height)
            width: root.areaWidth - 40
            height: column.implicitHeight + 2 * Theme.gap
            radius: Theme.radiusLarge
            color: "#898989"

            Rectangle {
                anchors.fill: parent
                anchors.margins: 2
                radius: parent.radius - 2
                color: Theme.surface
            }

            ColumnLayout {
                id: column

                x: Theme.gapLarge
                y: Theme.gap
                width: parent.width - 2 * x
                spacing: Theme.gapSmall

                AppText {
                    objectName: "message"
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.gapSmall
                    text: root.screen.message
                    horizontalAlignment: Text.AlignHCenter
                    lineHeight: 1.25
                }
                Row {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.gap

                    AppButton {
                        objectName: "commitBtn"
                        width: 140
                        kind: AppButton.Primary
                        text: "OK"
                        onClicked: root.screen.close(true)
                    }
                    AppButton {
                        objectName: "cancelBtn"
                        width: 140
                        visible: root.screen.kind === FormPopups.AlertCustom
                        text: "キャンセル"
                        onClicked: root.screen.close(false)
                    }
                }
            }
        }
    }

    AppPopup {
        objectName: "alertBox"
        visible: root.screen.kind === FormPopups.AlertBox
        message: root.screen.message
        messageName: "message"

        AppButton {
            objectName: "commitBtn"
            width: 100
            kind: AppButton.Primary
            text: "OK"
            onClicked: root.screen.close(true)
        }
    }
}
