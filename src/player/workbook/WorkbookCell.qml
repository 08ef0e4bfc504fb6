import QtQuick
import Kalvo.Stage

// A cell of the keyword and mini-explanation tables.
Rectangle {
    id: root

    property bool isHeader: false
    property alias text: label.text
    property alias textFormat: label.textFormat
    property alias font: label.font

    implicitHeight: label.implicitHeight
    color: isHeader ? Theme.primarySoft : Theme.surface
    border.color: Theme.line

    AppText {
        id: label

        width: parent.width
        padding: Theme.gapSmall * 1.5
        color: root.isHeader ? Theme.primary : "black"
        font.bold: root.isHeader
    }
}
