import QtQuick
import QtQuick.Templates as T
import Kalvo.Stage

// The time bar's slider: a broad track and a square thumb.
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
        height: 16
        radius: 8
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
        border.color: Theme.primaryDark
        gradient: Gradient {
            GradientStop { position: 0; color: root.pressed ? "#999999" : root.hovered ? "#e5e5e5" : Theme.surface }
            GradientStop { position: 1; color: root.pressed ? "#555555" : root.hovered ? "#7d7d7d" : Theme.line }
        }
    }
}
