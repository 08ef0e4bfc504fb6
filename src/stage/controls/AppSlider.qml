import QtQuick
import QtQuick.Templates as T
import Kalvo.Stage

T.Slider {
    id: root

    implicitWidth: 240
    implicitHeight: Theme.touchTarget
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: Rectangle {
        x: root.leftPadding
        y: (root.height - height) / 2
        width: root.availableWidth
        height: 8
        radius: 4
        color: Theme.line

        Rectangle {
            width: root.handle.x - root.leftPadding + root.handle.width / 2
            height: parent.height
            radius: parent.radius
            color: Theme.primaryLight
        }
    }

    handle: Card {
        objectName: "thumb"
        x: root.leftPadding + root.visualPosition * (root.availableWidth - width)
        y: (root.height - height) / 2
        width: 30
        height: 30
        radius: 15
        color: root.pressed ? Theme.accent : Theme.surface
        border.color: Theme.primary
        border.width: 3
    }
}
