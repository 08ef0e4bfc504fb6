import QtQuick
import Kalvo.Stage

// A drop target, drawn as the numbered blank that it lies on.
Item {
    id: root

    property int number
    // A dragged tile is over it.
    property bool aimedAt: false

    Rectangle {
        anchors.fill: parent
        anchors.margins: 5
        radius: Theme.radius
        color: root.aimedAt ? Theme.accentSoft : Theme.ground
        border.color: root.aimedAt ? Theme.accentDark : Theme.lineStrong
        border.width: root.aimedAt ? 3 : 2

        AppText {
            anchors.centerIn: parent
            text: `（${root.number}）`
            color: Theme.textMuted
        }
    }
}
