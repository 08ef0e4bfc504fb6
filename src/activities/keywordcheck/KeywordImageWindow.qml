import QtQuick
import Kalvo.Stage

// A keyword's picture at its own size, over the questions. A tall one is dragged up and down.
Rectangle {
    id: root

    property Movie movie
    readonly property real pictureWidth: Math.max(1, view.movieBounds.right)

    signal closeRequested

    visible: movie !== null
    color: Theme.scrim
    onMovieChanged: scroller.contentY = 0

    InputBlocker {}

    Card {
        anchors.centerIn: parent
        width: scroller.width + 2 * Theme.gap
        height: scroller.y + scroller.height + Theme.gap
        radius: Theme.radiusLarge

        AppText {
            x: Theme.gap
            anchors.verticalCenter: close.verticalCenter
            text: "参考図"
            color: Theme.primary
            font.pixelSize: Theme.fontHeading
            font.bold: true
        }
        AppButton {
            id: close

            objectName: "bClose"
            x: parent.width - width - Theme.gapSmall
            y: Theme.gapSmall
            kind: AppButton.Quiet
            iconName: "close"
            text: "閉じる"
            onClicked: root.closeRequested()
        }
        Scroller {
            id: scroller

            objectName: "TargetImg_sp"
            x: Theme.gap
            y: close.height + Theme.gap
            width: Math.min(Math.max(280, root.pictureWidth), root.width - 4 * Theme.gap)
            height: Math.min(445, contentHeight, root.height - y - 2 * Theme.gap)
            contentHeight: view.movieBounds.bottom * view.zoom

            MovieView {
                id: view

                objectName: "targetImg_mc"
                movie: root.movie
                x: (scroller.width - root.pictureWidth * zoom) / 2
                // It cannot be dragged sideways, so one that is too wide is made smaller.
                zoom: Math.max(0.01, Math.min(1, scroller.width / root.pictureWidth))
            }
        }
    }
}
