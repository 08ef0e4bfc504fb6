import QtQuick
import QtQuick.Templates as T
import Kalvo.Stage

// The time bar's slider: a track and a square thumb.
T.Slider {
    id: root

    property real thumbSize: 30

    implicitHeight: Math.max(11, thumbSize)
    opacity: enabled ? 1 : 0.5
    hoverEnabled: true
    focusPolicy: Qt.NoFocus

    // Disabled, the track shrinks to a stub at the left and the thumb stands the slider's height.
    background: Rectangle {
        objectName: "track"
        y: root.enabled ? (root.height - height) / 2 : 0
        width: root.enabled ? root.width : 100
        height: root.enabled ? 16 : root.height
        radius: Math.min(width, height) / 2
        color: Qt.alpha(Theme.textOnPrimary, 0.25)

        Rectangle {
            width: Math.min(parent.width, root.handle.x + root.handle.width / 2)
            height: parent.height
            radius: parent.radius
            color: Theme.accent
        }
    }

    handle: Card {
        objectName: "thumb"
        x: root.visualPosition * (root.width - width)
        y: root.enabled ? (root.height - height) / 2 : 0
        width: root.thumbSize
        height: root.enabled ? root.thumbSize : root.height
        radius: root.thumbSize / 4
        border.width: 2
        color: root.pressed ? "#999999" : pointer.hovered ? "#e5e5e5" : Theme.surface
        border.color: root.pressed ? "#555555" : pointer.hovered ? "#7d7d7d" : color

        HoverHandler { id: pointer }
    }
}
