import QtQuick
import Kalvo.Stage

// One round lamp. Its timeline lights it up to the frame before "off", and dims it from there on.
Item {
    id: root

    required property Timeline lamp
    property color litColor: Theme.accent

    readonly property int offFrame: lamp.frameOfLabel("off")
    readonly property real glow: lamp.currentFrame < offFrame
                                 ? Math.min(1, (lamp.currentFrame - 1) / 3)
                                 : Math.max(0, 0.6 - (lamp.currentFrame - offFrame) * 0.15)

    height: width

    Rectangle {
        anchors.fill: parent
        anchors.margins: -Math.round(Math.min(root.width * 0.25, 7))
        radius: width / 2
        color: root.litColor
        opacity: root.glow * 0.25
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Qt.tint(Theme.primary, Qt.alpha(root.litColor, root.glow))
    }
}
