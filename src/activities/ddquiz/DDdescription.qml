import QtQuick
import Kalvo.Stage

// A description that takes a keyword tile. A long one scrolls.
Card {
    id: root

    property string label
    property int fontSize: Theme.fontBody
    // A lifted tile is over it.
    property bool aimedAt: false

    color: aimedAt ? Theme.primarySoft : Theme.surface
    border.color: aimedAt ? Theme.primaryLight : Theme.line
    border.width: aimedAt ? 2 : 1

    Scroller {
        id: scroller

        objectName: "desc_scroller"
        anchors.fill: parent
        anchors.margins: Theme.gapSmall / 2
        contentHeight: description.height
        interactive: contentHeight > height

        AppText {
            id: description

            objectName: "desc_label"
            width: parent.width
            y: Math.max(0, Math.round((scroller.height - height) / 2))
            leftPadding: Theme.gap
            rightPadding: Theme.gap
            text: root.label
            font.pixelSize: root.fontSize
            lineHeight: 1.2
            onTextChanged: scroller.contentY = 0
        }
    }
}
