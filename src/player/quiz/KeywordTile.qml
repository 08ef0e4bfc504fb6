import QtQuick
import Kalvo.Stage

// The face of a keyword tile: dark while it is open, orange with ○ once it lies on its description.
Card {
    id: root

    property string label
    property bool correct: false
    property bool wrong: false
    // Once a result has been cleared the border is darker.
    property bool cleared: false
    property int fontSize: Theme.fontBody

    implicitWidth: 200
    implicitHeight: Math.max(50, keywordLabel.implicitHeight + Theme.gap)
    color: correct ? "#ff9900" : "#444444"
    border.color: correct ? "#ff6600" : cleared ? "#333333" : "#666666"

    AppText {
        id: keywordLabel

        objectName: "keywordLabel"
        anchors.fill: parent
        anchors.margins: Theme.gapSmall / 2
        anchors.leftMargin: Theme.gapSmall * 1.5
        anchors.rightMargin: Theme.gapSmall * 1.5 + (badge.visible ? badge.width + Theme.gapSmall : 0)
        text: root.label
        color: root.correct ? Theme.text : Theme.textOnPrimary
        font.pixelSize: root.fontSize
        fontSizeMode: Text.Fit
        minimumPixelSize: 10
        elide: Text.ElideRight
        lineHeight: root.correct ? 1.2 : 1
        horizontalAlignment: root.correct ? Text.AlignLeft : Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Rectangle {
        id: badge

        objectName: root.correct ? "correctlabel" : "wronglabel"
        x: parent.width - width - Theme.gapSmall * 1.5
        anchors.verticalCenter: parent.verticalCenter
        visible: root.correct || root.wrong
        width: 38
        height: width
        radius: width / 2
        color: Theme.surface

        Mark {
            anchors.centerIn: parent
            correct: root.correct
            size: root.correct ? 30 : 22
        }
    }
}
