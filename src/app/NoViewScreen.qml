import QtQuick
import Kalvo.Stage

// What lies behind all views. It shows while a launch waits for its start page, and for the view
// names that show nothing, so that there is always a way back.
Item {
    id: root

    signal leaveRequested

    Column {
        anchors.centerIn: parent
        spacing: Theme.gapLarge * 1.5

        Logo {
            size: 56
            color: Theme.primary
        }
        AppButton {
            objectName: "homeBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            iconName: "back"
            text: "戻る"
            onClicked: root.leaveRequested()
        }
    }
}
