import QtQuick
import QtQuick.Templates as T
import Kalvo.Stage

// One numbered option of a question.
T.Button {
    id: root

    required property int number
    property bool chosen: false
    property color tone: Theme.primary

    implicitWidth: 56
    implicitHeight: 52
    text: number
    focusPolicy: Qt.TabFocus

    background: Rectangle {
        radius: Theme.radius
        color: root.chosen ? root.tone : root.down ? Theme.primarySoft : Theme.surface
        border.color: root.visualFocus ? Theme.accent : root.chosen ? root.tone : Theme.lineStrong
    }

    contentItem: Item {
        Rectangle {
            anchors.centerIn: parent
            width: 32
            height: 32
            radius: 16
            color: root.chosen ? Theme.surface : Theme.primarySoft
        }
        AppText {
            anchors.centerIn: parent
            text: root.text
            color: root.tone
            font.pixelSize: Theme.fontHeading
            font.bold: true
        }
    }
}
