import QtQuick
import QtQuick.Templates as T
import Kalvo.Stage

// An icon over a small caption, for rows of tools on a deep blue ground.
T.Button {
    id: root

    property string iconName
    property real iconSize: 22
    property color ink: Theme.textOnPrimary
    property bool lit: down

    implicitWidth: Math.max(Theme.touchTarget, implicitContentWidth + Theme.gapSmall * 1.5)
    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight)
    font.family: Theme.font
    font.pixelSize: Theme.fontCaption
    opacity: enabled ? 1 : Theme.disabledOpacity
    focusPolicy: Qt.NoFocus

    background: Rectangle {
        radius: Theme.radiusSmall
        color: root.ink
        opacity: root.lit ? 0.25 : 0
    }

    contentItem: Item {
        implicitWidth: content.implicitWidth
        implicitHeight: content.implicitHeight

        Column {
            id: content

            anchors.centerIn: parent
            spacing: root.iconSize / 7

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: root.iconName
                color: root.ink
                size: root.iconSize
                weight: 1.8
            }
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.text
                font: root.font
                color: root.ink
                // A long caption shrinks rather than touch its neighbour.
                scale: Math.min(1, (root.width - 4) / Math.max(1, implicitWidth))
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
