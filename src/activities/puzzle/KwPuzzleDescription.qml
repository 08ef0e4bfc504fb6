import QtQuick
import Kalvo.Stage

// The description of the keyword that is sought. A long one scrolls.
Card {
    id: root

    property alias text: description.text

    Row {
        id: caption

        x: Theme.gapLarge
        y: Theme.gap
        visible: root.height > 200
        spacing: Theme.gapSmall

        Icon { anchors.verticalCenter: parent.verticalCenter; name: "help"; color: Theme.accentText }
        AppText {
            text: "この説明が表すキーワードは？"
            color: Theme.accentText
            font.pixelSize: Theme.fontHeading
            font.bold: true
        }
    }
    Scroller {
        id: scroller

        anchors.fill: parent
        anchors.margins: Theme.gapSmall
        anchors.topMargin: Theme.gapSmall + (caption.visible ? caption.y + caption.height : 0)
        contentHeight: description.height

        AppText {
            id: description

            width: parent.width
            y: Math.max(0, Math.round((scroller.height - height) / 2))
            leftPadding: Theme.gapLarge
            rightPadding: Theme.gapLarge
            font.pixelSize: 24
            lineHeight: 1.3
            horizontalAlignment: lineCount > 1 ? Text.AlignLeft : Text.AlignHCenter
            onTextChanged: scroller.contentY = 0
        }
    }
}
