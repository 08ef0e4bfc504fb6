import QtQuick
import Kalvo.Activities
import Kalvo.Stage

Rectangle {
    id: root

    required property TimedQuiz screen

    gradient: Gradient {
        GradientStop { position: 0; color: Qt.darker(Theme.primaryDark, 1.9) }
        GradientStop { position: 1; color: Theme.primaryDark }
    }

    ScreenLoader {
        objectName: "swfArea"
        anchors.fill: parent
        anchors.topMargin: header.height
        screen: root.screen.round
    }

    AppHeader {
        id: header

        width: parent.width
        title: "○×タイムクイズ"
        iconName: "timer"

        CloseButton {
            objectName: "bClose"
            onClicked: root.screen.close()
        }
    }
}
