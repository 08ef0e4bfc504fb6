import QtQuick
import QtQuick.Layouts
import Kalvo.Stage

// A modal message over its parent. Bind `visible`; the children are its buttons.
Rectangle {
    id: root

    property string title
    property string message
    property string titleName: "popupTitle"
    property string messageName: "popupMessage"
    default property alias buttons: buttonRow.data

    anchors.fill: parent
    z: 100
    color: Theme.scrim
    onVisibleChanged: if (visible) forceActiveFocus()

    InputBlocker {}

    Card {
        anchors.centerIn: parent
        width: Math.min(480, root.width - 2 * Theme.gap)
        height: Math.min(column.implicitHeight + 2 * Theme.gapLarge, root.height - 2 * Theme.gap)
        radius: Theme.radiusLarge
        elevation: 6

        ColumnLayout {
            id: column

            anchors.fill: parent
            anchors.margins: Theme.gapLarge
            spacing: Theme.gap

            AppText {
                objectName: root.titleName
                Layout.fillWidth: true
                visible: text !== ""
                text: root.title
                color: Theme.primary
                font.pixelSize: Theme.fontHeading
                font.bold: true
            }
            Scroller {
                Layout.fillWidth: true
                Layout.fillHeight: true
                implicitHeight: contentHeight
                contentHeight: messageText.height

                AppText {
                    id: messageText

                    objectName: root.messageName
                    width: parent.width
                    text: root.message
                    lineHeight: 1.35
                }
            }
            Row {
                id: buttonRow

                Layout.alignment: Qt.AlignRight
                spacing: Theme.gapSmall
            }
        }
    }
}
