import QtQuick
import Kalvo.Stage

// An outlined cell of the theme table.
AppText {
    id: root

    property color fill: "transparent"

    padding: 12
    verticalAlignment: Text.AlignVCenter

    Rectangle {
        z: -1
        anchors.fill: parent
        color: root.fill
        border { color: Theme.line; width: 2 }
    }
}
