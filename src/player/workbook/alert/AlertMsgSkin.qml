import QtQuick
import Kalvo.Player
import Kalvo.Stage

// Covers its parent while the alert is open over `owner`.
AppPopup {
    id: root

    required property AlertMsg alert
    required property QtObject owner

    objectName: "AlertMsg"
    visible: alert.owner === owner
    title: alert.title
    titleName: "titleWin"
    message: alert.message
    messageName: "labelText"

    AppButton {
        objectName: "btn_ok"
        width: 120
        kind: AppButton.Primary
        text: "OK"
        onClicked: root.alert.close()
    }
}
