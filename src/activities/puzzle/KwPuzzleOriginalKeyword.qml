import QtQuick
import Kalvo.Stage

// An answer slot: it shows its number until it has its letter.
Rectangle {
    id: root

    property int number
    property string letter
    property bool filled: false
    // A lifted tile is over it.
    property bool aimedAt: false

    radius: Theme.radiusSmall
    color: aimedAt ? Theme.primarySoft : Theme.sunken
    border.color: aimedAt ? Theme.primaryLight : Theme.lineStrong
    border.width: aimedAt ? 3 : 1

    AppText {
        objectName: "correctKey"
        anchors.centerIn: parent
        text: root.number
        color: Theme.textMuted
        font.pixelSize: Math.min(Theme.fontBody, Math.ceil(root.height * 0.4))
    }
    Rectangle {
        objectName: "correctId"
        anchors.fill: parent
        visible: root.filled
        radius: root.radius
        color: Theme.primary
        scale: root.filled ? 1 : 1.2

        Behavior on scale { NumberAnimation { duration: 2 * Theme.quickMs; easing.type: Easing.OutBack } }

        AppText {
            objectName: "kwTextLabelId"
            anchors.centerIn: parent
            text: root.filled ? root.letter : ""
            color: Theme.textOnPrimary
            font.pixelSize: Math.max(1, root.height * 0.52)
            font.bold: true
        }
    }
}
