import QtQuick
import Kalvo.Stage

// An icon and a few words in the middle of an otherwise empty area. Children follow below them.
Item {
    id: root

    property string iconName
    property string title
    property string message
    default property alias extras: column.data

    Column {
        id: column

        anchors.centerIn: parent
        width: parent.width - 2 * Theme.gap
        spacing: Theme.gapSmall * 1.5

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.height < 340 ? 52 : 84
            height: width
            radius: width / 2
            color: Theme.primarySoft

            Icon {
                anchors.centerIn: parent
                name: root.iconName
                size: parent.width * 0.55
                weight: 1.6
            }
        }
        AppText {
            width: parent.width
            visible: text !== ""
            text: root.title
            color: Theme.primary
            font.pixelSize: Theme.fontHeading
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
        AppText {
            width: parent.width
            text: root.message
            lineHeight: 1.3
            color: Theme.textMuted
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
