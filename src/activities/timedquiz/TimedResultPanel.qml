import QtQuick
import QtQuick.Layouts
import Kalvo.Activities
import Kalvo.Stage

// The result in words, which waits for the tornado to pass, and the two ways on.
Item {
    id: root

    required property TimedQuizRound round

    readonly property bool revealed: round.result.mcResult.currentFrame >= 59

    AppText {
        text: "結果発表"
        color: Theme.accentText
        font.pixelSize: Theme.fontHeading
        font.bold: true
    }
    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Theme.gap
        width: parent.width
        spacing: Theme.gap

        AppText {
            width: parent.width
            text: "12問中 " + (root.revealed ? root.round.result.correct : "？") + "問正解"
            color: Theme.primary
            font.pixelSize: Theme.fontDisplay
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            wrapMode: Text.NoWrap
            horizontalAlignment: Text.AlignHCenter
        }
        AppText {
            objectName: "comment"
            width: parent.width
            opacity: root.revealed ? 1 : 0
            text: root.round.result.comment
            font.pixelSize: Theme.fontHeading
            horizontalAlignment: Text.AlignHCenter

            Behavior on opacity { NumberAnimation { duration: 400 } }
        }
    }
    RowLayout {
        anchors.bottom: parent.bottom
        width: parent.width
        visible: root.round.result.finished
        spacing: Theme.gap

        AppButton {
            objectName: "btnExit"
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            iconName: "exit"
            text: "終了する"
            onClicked: root.round.exitPressed()
        }
        AppButton {
            objectName: "btnAgain"
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            kind: AppButton.Primary
            iconName: "reload"
            text: "もう一度"
            onClicked: root.round.againPressed()
        }
    }
}
