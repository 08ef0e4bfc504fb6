import QtQuick
import Kalvo.Activities
import Kalvo.Stage

// An action of an ActivityFrame. It turns grey under the pointer and petrol blue while pressed.
AppButton {
    id: root

    required property ActivityFrame frame
    property bool main: false
    readonly property bool over: hovered && enabled

    kind: down || over ? AppButton.Primary
        : main ? (frame.compact ? AppButton.Accent : AppButton.Primary)
        : frame.compact ? AppButton.OnDark : AppButton.Secondary
    font.bold: main
    hoverEnabled: true
    opacity: enabled ? 1 : 0.5

    background: Rectangle {
        radius: Theme.radius
        color: root.down ? "#00476b" : root.over ? "#666666" : root.tones[1]
        border.color: root.visualFocus ? Theme.accent : root.tones[3]
        border.width: root.visualFocus ? 2 : root.tones[3] === "transparent" ? 0 : 1
    }
}
