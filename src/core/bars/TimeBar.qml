import QtQuick
import Kalvo.Core
import Kalvo.Stage

// Sized by its parent, the root: 8 % of its height, with a thumb of 4 %.
Item {
    id: root

    required property TimeController bar

    height: parent.height * 0.08
    visible: bar.visible
    clip: true

    Rectangle {
        objectName: "fill"
        anchors.fill: parent
        color: Theme.primaryDark

        InputBlocker {}
    }

    SimpleSlider {
        objectName: "timeSlider"
        anchors.fill: parent
        anchors.leftMargin: Theme.gapLarge
        anchors.rightMargin: Theme.gapLarge
        thumbSize: root.height / 2
        to: 100
        stepSize: 1
        snapMode: SimpleSlider.SnapAlways
        value: root.bar.value
        onMoved: root.bar.dragThumb(value)
        onPressedChanged: pressed ? root.bar.pressThumb() : root.bar.releaseThumb()
    }

    Rectangle {
        objectName: "cover"
        anchors.fill: parent
        visible: root.bar.covered
        color: Qt.alpha(Theme.primaryDark, 0.7)

        InputBlocker {}
    }
}
