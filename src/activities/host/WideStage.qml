import QtQuick
import Kalvo.Stage

// Artwork of 800 by 600, scaled like a DesignStage but stretched to fill the window.
DesignStage {
    // The room that content should take, centred. It grows a little in a wide window, where the
    // stage is small and text would be hard to read.
    readonly property real bodyWidth: Math.min(width, 950)
    readonly property real bodyX: (width - bodyWidth) / 2

    width: parent.width / scale
    height: parent.height / scale
    scale: Math.max(0.1, Math.min(parent.height / 600, parent.width / 800))

    Rectangle {
        anchors.fill: parent
        color: Theme.ground
    }
}
