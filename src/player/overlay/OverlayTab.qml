import QtQuick
import Kalvo.Stage

// The button that opens and closes one of the overlay's tabs.
Item {
    id: root

    property alias text: button.text
    property string iconName
    property bool open

    signal toggled

    height: Theme.touchTarget

    AppButton {
        id: button

        objectName: root.open ? "tabClose_btn" : "tabOpen_btn"
        anchors.fill: parent
        horizontalPadding: 0
        kind: root.open ? AppButton.Accent : AppButton.Primary
        iconName: root.open ? "down" : root.iconName
        font.pixelSize: Theme.fontSmall + 1
        onClicked: root.toggled()

        background: Card {
            radius: height / 2
            color: button.down ? button.tones[2] : button.tones[1]
            border.color: root.open ? Theme.accentDark : Theme.primaryLight
        }
    }
}
