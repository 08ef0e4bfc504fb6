import QtQuick
import Kalvo.Core

// The content of a bar that hides itself.
Item {
    id: root

    required property FadingBar bar

    objectName: "base"
    anchors.fill: parent
    visible: bar.baseVisible
    opacity: bar.isShowed ? 1 : 0

    Behavior on opacity {
        enabled: root.visible
        NumberAnimation { duration: root.bar.fadeMs }
    }
}
