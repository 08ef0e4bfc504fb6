import QtQuick
import Kalvo.Stage

// The page that a filed request ends on. It lies at the top, so that a low window shows all of it.
Column {
    id: root

    required property bool succeeded
    property string title
    property string text
    property string buttonName

    signal returnClicked

    y: 32
    width: parent.width
    spacing: Theme.gap

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 64
        height: 64
        radius: 32
        color: root.succeeded ? Theme.rightSoft : Theme.wrongSoft

        Icon {
            anchors.centerIn: parent
            name: root.succeeded ? "check" : "warning"
            color: root.succeeded ? Theme.right : Theme.wrong
            size: 36
        }
    }
    AppText {
        objectName: "title"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: text !== ""
        text: root.title
        color: Theme.primary
        font.pixelSize: Theme.fontHeading
        font.bold: true
    }
    AppText {
        objectName: "detail"
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.text
        font.pixelSize: root.succeeded ? Theme.fontCaption : Theme.fontSmall
        horizontalAlignment: Text.AlignHCenter
        lineHeight: 1.6
    }
    AppButton {
        objectName: root.buttonName
        anchors.horizontalCenter: parent.horizontalCenter
        width: 140
        kind: AppButton.Primary
        text: "戻る"
        onClicked: root.returnClicked()
    }
}
