import QtQuick
import QtQuick.Templates as T
import Kalvo.Stage

// The skin of the play, pause, previous and next buttons: an icon on a rounded base.
T.Button {
    id: root

    property string iconName

    implicitWidth: 108
    implicitHeight: 108
    opacity: enabled ? 0.9 : 0.5
    focusPolicy: Qt.NoFocus

    background: Rectangle {
        radius: root.width / 2
        color: Theme.primaryDark
    }

    contentItem: Icon {
        name: root.iconName
        color: Theme.textOnPrimary
        size: root.width * 0.65
    }
}
