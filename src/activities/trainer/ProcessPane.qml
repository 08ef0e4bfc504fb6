pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Activities
import Kalvo.Stage

// The solution, and the buttons that uncover it step by step.
ItemMoviePane {
    id: root

    required property QtpQuestions questions

    slot: questions.process
    absenceText: questions.hasProcess ? "" : "この問題には、解き方の解説はありません。"

    Column {
        id: column

        anchors { fill: parent; margins: Theme.gapSmall; topMargin: root.low ? 6 : 12 }
        spacing: Theme.gapSmall

        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "順に開く"
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
            font.bold: true
        }
        Repeater {
            model: ["考え方", "途中式", "答え"]

            AppButton {
                required property int index
                required property string modelData
                readonly property int step: index + 1
                readonly property bool done: step < root.questions.nextStep && (step !== 2 || root.questions.hasMiddleStep)

                objectName: "step" + step
                width: column.width
                height: 52
                enabled: root.questions.hasProcess && step === root.questions.nextStep
                kind: enabled ? AppButton.Accent : AppButton.Secondary
                iconName: done ? "check" : ""
                text: modelData
                onClicked: root.questions.uncoverStep(step)
            }
        }
    }
}
