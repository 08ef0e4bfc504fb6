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

    background: Rectangle {
        objectName: "track"
        y: (root.height - height) / 2
        width: root.width
        height: Math.round(root.thumbSize / 4) + 2
        radius: height / 2
        color: Qt.alpha(Theme.textOnPrimary, 0.25)

        Rectangle {
            width: root.handle.x + root.handle.width / 2
            height: parent.height
            radius: parent.radius
            color: Theme.accent
        }
    }

    handle: Card {
        objectName: "thumb"
        x: root.visualPosition * (root.width - width)
        y: (root.height - height) / 2
        width: root.thumbSize
        height: root.thumbSize
        radius: root.thumbSize / 4
        border.width: 0
        color: root.pressed ? Theme.accent : root.hovered ? Theme.accentSoft : Theme.surface
    }
}
