pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kalvo.Stage

// One part of the IP data: an empty frame until it is added.
Rectangle {
    id: root

    required property bool compact
    required property bool present
    required property string title
    required property color tone
    required property color fill
    // Each a caption, a value and the value's object name.
    required property var lines
    readonly property int textSize: compact ? Theme.fontCaption : Theme.fontBody - 1

    Layout.fillWidth: true
    Layout.fillHeight: true
    radius: Theme.radiusSmall
    color: present ? fill : Theme.ground
    border.color: present ? tone : Theme.line

    Behavior on color { ColorAnimation { duration: 2 * Theme.quickMs } }

    Column {
        id: column

        anchors.fill: parent
        anchors.margins: root.compact ? 6 : 12
        anchors.topMargin: root.compact ? 5 : 12
        spacing: root.compact ? 2 : 12

        AppText {
            text: root.title
            color: root.present ? root.tone : Theme.textMuted
            font.pixelSize: root.compact ? Theme.fontCaption : Theme.fontSmall
            font.bold: root.present
        }
        Repeater {
            model: root.lines.length

            Item {
                id: line

                required property int index

                width: column.width
                height: value.height
                visible: root.present

                AppText {
                    id: caption

                    anchors.baseline: value.baseline
                    text: root.lines[line.index][0]
                    color: Theme.textMuted
                    font.pixelSize: root.compact ? Theme.fontCaption : Theme.fontSmall
                }
                AppText {
                    id: value

                    objectName: root.lines[line.index][2]
                    width: parent.width
                    horizontalAlignment: caption.text ? Text.AlignRight : Text.AlignLeft
                    text: root.lines[line.index][1]
                    font.pixelSize: root.textSize
                    lineHeight: caption.text || root.compact ? 1 : 1.3
                }
            }
        }
    }
}
