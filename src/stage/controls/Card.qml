import QtQuick
import Kalvo.Stage

// A raised white panel.
Rectangle {
    id: root

    property real elevation: 2

    color: Theme.surface
    radius: Theme.radius
    border.color: Theme.line

    // Only the strip that shows: blending the whole area is slow in software.
    Rectangle {
        z: -1
        visible: root.opacity === 1
        y: root.height + root.elevation - height
        width: root.width
        height: Math.min(root.height, 2 * root.radius + root.elevation)
        radius: root.radius
        color: Theme.shadow
    }
}
