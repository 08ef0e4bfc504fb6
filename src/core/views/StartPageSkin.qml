import QtQuick
import Kalvo.Core
import Kalvo.Stage

EmptyPageSkin {
    AppText {
        anchors.centerIn: parent
        text: "Kalvoへようこそ"
        color: Theme.primary
        font.pixelSize: Theme.fontTitle
    }
}
