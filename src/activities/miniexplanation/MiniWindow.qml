import QtQuick
import Kalvo.Stage

// A window of the mini explanation: a caption, perhaps a close button, and its content below.
Card {
    id: root

    property string caption
    property string iconName
    property bool closable: true
    readonly property int captionHeight: Theme.touchTarget
    default property alias content: contentArea.data

    signal closeClicked

    Icon {
        id: icon

        x: Theme.gap
        y: (root.captionHeight - height) / 2
        name: root.iconName
        size: 20
    }
    AppText {
        anchors { left: icon.right; leftMargin: Theme.gapSmall; verticalCenter: icon.verticalCenter }
        text: root.caption
        color: Theme.primary
        font.bold: true
    }
    AppButton {
        objectName: "bClose"
        anchors.right: parent.right
        visible: root.closable
        kind: AppButton.Quiet
        iconName: "close"
        onClicked: root.closeClicked()
    }
    Rectangle {
        y: root.captionHeight - 1
        width: parent.width
        height: 1
        color: Theme.line
    }
    Item {
        id: contentArea

        anchors { fill: parent; margins: 1; topMargin: root.captionHeight; bottomMargin: 2 }
    }
}
