import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Kalvo.Stage

// One of the form's three patterns.
T.Button {
    id: root

    property string iconName
    property string description
    property bool chosen: false

    implicitHeight: Theme.touchTarget
    horizontalPadding: Theme.gap

    background: Rectangle {
        radius: Theme.radius
        color: root.chosen || root.down ? Theme.primarySoft : Theme.surface
        border.color: root.visualFocus ? Theme.accent : root.chosen ? Theme.primary : Theme.lineStrong
        border.width: root.chosen ? 2 : 1
    }

    contentItem: RowLayout {
        spacing: Theme.gap

        Icon {
            name: root.iconName
            size: 28
        }
        Column {
            Layout.fillWidth: true
            spacing: root.height > 70 ? Theme.gapSmall : 4

            AppText {
                text: root.text
                font.bold: true
            }
            AppText {
                width: parent.width
                text: root.description
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
            }
        }
        Icon {
            opacity: root.chosen ? 1 : 0
            name: "check"
            weight: 3
        }
    }
}
