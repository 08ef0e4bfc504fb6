pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Stage

// A keyword tile, with the mark that it was given.
Card {
    id: root

    property int number
    property string label: "label"
    property bool marked: false
    property bool correct: false
    property alias font: caption.font
    readonly property color _fc: marked && correct ? "#ff9900" : "#444444"
    readonly property color _sc: marked && correct ? "#ff6600" : "#333333"

    radius: Theme.radiusSmall
    color: !marked ? Theme.accentSoft : correct ? Theme.rightSoft : Theme.wrongSoft
    border.color: _sc

    Grid {
        x: 7
        anchors.verticalCenter: parent.verticalCenter
        columns: 2
        spacing: 2

        Repeater {
            model: 6

            Rectangle { width: 3; height: 3; radius: 1.5; color: root._fc }
        }
    }
    AppText {
        id: caption

        objectName: "ddkwBtn"
        anchors.fill: parent
        anchors.margins: 2
        anchors.leftMargin: 20
        anchors.rightMargin: 12
        text: root.label
        fontSizeMode: Text.Fit
        minimumPixelSize: 9
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    Rectangle {
        objectName: root.correct ? "correctlabel" : "wronglabel"
        x: root.width - 20
        y: -20
        width: 32
        height: 32
        radius: 16
        visible: root.marked
        border.color: Theme.line

        Mark {
            anchors.centerIn: parent
            size: root.correct ? 26 : 20
            correct: root.correct
        }
    }
}
