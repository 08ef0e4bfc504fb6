import QtQuick
import QtQuick.Templates as T
import Kalvo.Stage

// A button that is only its label, alike in every state.
T.Button {
    id: root

    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    font.family: Theme.font
    font.pixelSize: Theme.fontBody

    contentItem: AppText {
        objectName: "labelDisplay"
        text: root.text
        font: root.font
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
