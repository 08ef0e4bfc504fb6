pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Stage

// The header of the two search pages: a large title with a shadow, its icon, and the close button.
Item {
    id: root

    property string title
    property string titleName
    property string iconName

    signal closeRequested

    AppHeader {
        anchors.fill: parent

        CloseButton {
            objectName: "bClose"
            implicitHeight: Math.min(Theme.touchTarget, root.height - 4)
            onClicked: root.closeRequested()
        }
    }

    // Four faint copies blur the shadow, which needs no shader.
    Repeater {
        model: [Qt.point(2, 2), Qt.point(3.6, 2), Qt.point(2, 3.6), Qt.point(3.6, 3.6)]

        AppText {
            required property point modelData

            x: label.x + modelData.x
            y: label.y + modelData.y
            text: label.text
            font: label.font
            color: Qt.alpha("black", 0.25)
        }
    }

    AppText {
        id: label

        objectName: root.titleName
        x: 25
        y: Math.min(25, Math.floor((root.height - height) / 2) + 1)
        text: root.title
        color: Theme.textOnPrimary
        font.pixelSize: 30
    }
    Icon {
        anchors { left: label.right; leftMargin: Theme.gapSmall * 1.5; verticalCenter: label.verticalCenter }
        visible: root.width > 440
        name: root.iconName
        color: Theme.accent
    }
}
