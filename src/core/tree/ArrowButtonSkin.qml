import QtQuick
import Kalvo.Stage

// The open and close toggle of a tree row.
Rectangle {
    id: root

    property bool selected: false

    implicitWidth: 14
    implicitHeight: 14
    radius: 7
    color: Theme.primary
    border.color: Theme.primarySoft
    opacity: enabled || selected ? 1 : 0.5

    Icon {
        anchors.centerIn: parent
        name: root.selected ? "down" : "forward"
        color: Theme.textOnPrimary
        size: 9
        weight: 4
    }
}
