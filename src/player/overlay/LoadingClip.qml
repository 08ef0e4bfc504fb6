import QtQuick
import Kalvo.Player
import Kalvo.Stage

Rectangle {
    color: Theme.ground

    InputBlocker {}

    Column {
        anchors.centerIn: parent
        spacing: Theme.gapLarge

        Mascot {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            text: "準備中"
        }
        LoadingIndicator { text: "レッスンを読み込んでいます…" }
    }
}
