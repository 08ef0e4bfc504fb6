import QtQuick
import Kalvo.Player

// The mascot over a scene: it can be dragged aside, and a tap opens the mini explanations.
Mascot {
    id: root

    required property SceneUI overlay
    property real homeX
    // It steps up out of the way of a panel that opens below this line.
    property real floor
    // Where the learner has put it, as shares of the room it has; x is below 0 until then.
    property point place: Qt.point(-1, 1)
    readonly property size room: Qt.size(Math.max(1, parent.width - 2 * width), Math.max(1, parent.height - 2 * height))

    x: place.x < 0 ? homeX : place.x * room.width
    y: Math.max(0, Math.min(place.y * room.height, floor - height))
    width: 70
    pressed: pointer.pressed

    MouseArea {
        id: pointer

        property point pressedAt
        property point grip

        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => {
            grip = Qt.point(mouse.x, mouse.y);
            pressedAt = mapToItem(root.parent, mouse.x, mouse.y);
        }
        onPositionChanged: mouse => {
            const share = (length, room) => Math.max(0, Math.min(1, length / room));
            root.place = Qt.point(share(root.x + mouse.x - grip.x, root.room.width),
                                  share(root.y + mouse.y - grip.y, root.room.height));
        }
        onReleased: mouse => root.overlay.koutan_robo_mc_UP(pressedAt, mapToItem(root.parent, mouse.x, mouse.y))
    }
}
