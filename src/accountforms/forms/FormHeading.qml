import QtQuick
import QtQuick.Layouts
import Kalvo.Stage

AppText {
    Layout.topMargin: Theme.gapSmall
    leftPadding: 12
    font.pixelSize: Theme.fontSmall
    font.bold: true

    Rectangle {
        width: 4
        height: parent.height
        radius: 2
        color: Theme.accent
    }
}
