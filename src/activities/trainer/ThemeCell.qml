import QtQuick
import Kalvo.Stage

// An outlined cell of the theme table.
Rectangle {
    id: root

    property alias text: label.text
    property alias font: label.font
    property alias ink: label.color

    implicitHeight: label.height
    color: "transparent"
    border { color: Theme.line; width: 2 }

    AppText {
        id: label

        anchors.verticalCenter: parent.verticalCenter
        width: root.width
        padding: 12
    }
}
