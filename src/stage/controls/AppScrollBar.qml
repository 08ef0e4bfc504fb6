import QtQuick
import QtQuick.Templates as T
import Kalvo.Stage

// Stays in sight whenever there is more to see.
T.ScrollBar {
    id: root

    implicitWidth: 10
    implicitHeight: 10
    padding: 2
    minimumSize: 0.08
    visible: size > 0 && size < 0.999

    contentItem: Rectangle {
        radius: 3
        color: root.pressed ? Theme.primary : Theme.lineStrong
        opacity: 0.7
    }
}
