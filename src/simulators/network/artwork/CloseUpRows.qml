pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Stage

// Rows of two cells, of which one may be picked.
Column {
    id: root

    required property var rows
    required property bool hasHeadings
    required property int picked

    Repeater {
        model: root.rows

        Rectangle {
            id: row

            required property int index
            required property var modelData
            readonly property bool isHeading: root.hasHeadings && index === 0
            readonly property bool isPicked: index === root.picked

            objectName: isPicked ? "pickedRow" : ""
            width: root.width
            height: root.height / Math.max(root.rows.length, 3)
            radius: 4
            color: isPicked ? Theme.accentSoft : isHeading ? Theme.sunken : "transparent"
            border.color: Theme.accentDark
            border.width: isPicked ? 2 : 0

            Rectangle {
                width: parent.width
                height: 1
                visible: !root.hasHeadings && !row.isPicked && row.index !== root.picked + 1
                color: Theme.line
            }
            AppText {
                x: 7
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData[0]
                color: row.isHeading ? Theme.textMuted : Theme.text
                font.pixelSize: row.isHeading ? Theme.fontCaption : Theme.fontSmall
            }
            AppText {
                objectName: "value"
                x: parent.width - width - 7
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData[1]
                color: row.isHeading ? Theme.textMuted : Theme.text
                font.pixelSize: row.isHeading ? Theme.fontCaption : Theme.fontSmall
                font.bold: row.isPicked
            }
        }
    }
}
