import QtQuick
import QtQuick.Layouts
import Kalvo.Simulators
import Kalvo.Stage

// What the learner sets at the client PC: the service, and the URL or the mail.
Card {
    id: root

    required property NetworkSimulator screen
    required property bool compact
    readonly property int textSize: compact ? Theme.fontSmall - 1 : Theme.fontBody - 1

    component MailLine: Row {
        property alias caption: captionText.text
        property alias text: field.text
        property int textSize

        spacing: Theme.gapSmall

        AppText {
            id: captionText

            font.pixelSize: field.font.pixelSize
            color: Theme.textMuted
        }
        AppText {
            id: field

            objectName: "textfield"
            font.pixelSize: parent.textSize
        }
    }

    ColumnLayout {
        anchors { top: parent.top; left: parent.left; right: parent.right; margins: root.compact ? 5 : 12 }
        spacing: root.compact ? 7 : 10

        AppText {
            visible: !root.compact
            text: "クライアントの操作"
            color: Theme.primary
            font.pixelSize: Theme.fontSmall
            font.bold: true
        }
        AppComboBox {
            objectName: "iService"
            Layout.fillWidth: true
            enabled: !root.screen.runner.started
            font.pixelSize: root.textSize
            model: root.screen.services
            currentIndex: root.screen.serviceIndex
            onActivated: index => root.screen.selectedServiceCB(index)
        }
        AppComboBox {
            objectName: "iUrl"
            Layout.fillWidth: true
            visible: root.screen.urlShown
            enabled: !root.screen.runner.started
            leftPadding: root.compact ? 6 : 12
            rightPadding: 30
            font.pixelSize: root.textSize
            model: root.screen.urls
            currentIndex: root.screen.urlIndex
            onActivated: index => root.screen.selectedUrlCB(index)
        }
        MailLine {
            objectName: "destination"
            Layout.leftMargin: 4
            visible: root.screen.mailShown
            textSize: root.textSize
            caption: "宛先"
            text: root.screen.destination
        }
        MailLine {
            objectName: "iMailtext"
            Layout.leftMargin: 4
            visible: root.screen.mailShown
            textSize: root.textSize
            caption: "本文"
            text: root.screen.mailBody
        }
    }
}
