import QtQuick
import QtQuick.Templates as T
import Kalvo.Stage

T.RadioButton {
    id: root

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight)
    leftPadding: 34
    rightPadding: Theme.gapSmall
    font.family: Theme.font
    font.pixelSize: Theme.fontBody
    opacity: enabled ? 1 : Theme.disabledOpacity

    indicator: Rectangle {
        x: 2
        y: (root.height - height) / 2
        width: 24
        height: 24
        radius: 12
        color: root.down ? Theme.primarySoft : Theme.surface
        border.color: root.visualFocus ? Theme.accent : root.checked ? Theme.primary : Theme.lineStrong
        border.width: 2

        Rectangle {
            anchors.centerIn: parent
            visible: root.checked
            width: 12
            height: 12
            radius: 6
            color: Theme.primary
        }
    }

    contentItem: AppText {
        text: root.text
        font: root.font
        verticalAlignment: Text.AlignVCenter
    }
}
