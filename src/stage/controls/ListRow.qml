import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Kalvo.Stage

// One row of a list: an icon, wording that wraps, and a mark at the end.
T.ItemDelegate {
    id: root

    property string iconName
    property string endIconName
    property color highlightColor: Theme.primary
    readonly property color ink: highlighted ? Theme.textOnPrimary : Theme.text

    implicitWidth: 240
    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: Theme.gap
    verticalPadding: Theme.gapSmall
    font.family: Theme.font
    font.pixelSize: Theme.fontBody

    background: Rectangle {
        color: root.highlighted ? root.highlightColor : root.down ? Theme.primarySoft : "transparent"

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.sunken
        }
    }

    contentItem: RowLayout {
        spacing: Theme.gapSmall * 1.5

        Icon {
            visible: root.iconName !== ""
            name: root.iconName
            size: 22
            color: root.highlighted ? root.ink : Theme.primaryLight
        }
        AppText {
            Layout.fillWidth: true
            text: root.text
            font: root.font
            color: root.ink
        }
        Icon {
            visible: root.endIconName !== ""
            name: root.endIconName
            size: 18
            color: root.highlighted ? root.ink : Theme.lineStrong
        }
    }
}
