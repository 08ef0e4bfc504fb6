import QtQuick
import Kalvo.Player
import Kalvo.Stage

// A keyword's description, over the paused lesson.
Rectangle {
    id: root

    required property OverlayTexts texts

    color: Theme.scrim

    InputBlocker {}

    Card {
        anchors.centerIn: parent
        width: Math.min(root.width - 2 * Theme.gap, 21 * root.texts.descriptionText.lineHeight)
        height: Math.min(root.height - 2 * Theme.gap, header.height + words.implicitHeight + 2 * Theme.gapLarge)
        radius: Theme.radiusLarge
        elevation: 6
        border.width: 0

        // Squares the header's lower corners.
        Rectangle {
            y: header.height - height
            width: parent.width
            height: parent.radius
            color: header.color
        }
        AppHeader {
            id: header

            width: parent.width
            radius: parent.radius
            title: "キーワード解説"
            iconName: "key"

            CloseButton {
                objectName: "btn_close"
                onClicked: root.texts.descwindow_mc_btn_close_clickHandler()
            }
        }

        SwipeTextView {
            id: words

            objectName: "desc_txt"
            anchors.fill: parent
            anchors.margins: Theme.gapLarge
            anchors.topMargin: header.height + Theme.gapLarge
            source: root.texts.descriptionText
        }
    }
}
