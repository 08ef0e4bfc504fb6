import QtQuick
import Kalvo.Stage

// A handle at one end of a touch selection in a page, or at the caret of a touched field. The
// engine places it below the text, sizes it, fades it and hides it; dragging it is the engine's.
Item {
    objectName: "touchHandle"

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: Math.min(parent.width, parent.height) * 0.8
        height: width
        radius: width / 2
        color: Theme.primaryLight
        border.color: Theme.surface
        border.width: 2
    }
}
