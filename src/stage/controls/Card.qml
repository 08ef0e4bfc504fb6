import QtQuick
import Kalvo.Stage

// A raised white panel.
Rectangle {
    id: root

    property real elevation: 2

    color: Theme.surface
    radius: Theme.radius
    border.color: Theme.line

    Rectangle {
        z: -1
        y: root.elevation
        width: root.width
        height: root.height
        radius: root.radius
        color: Theme.shadow
    }
}
