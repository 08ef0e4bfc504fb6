pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Activities
import Kalvo.Stage

// The question, its numbered answers and the verdict.
ItemMoviePane {
    id: root

    required property QtpQuestions questions

    slot: questions.question

    AppText {
        id: prompt

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.low ? 6 : 12
        text: "解答を選ぶ"
        color: Theme.textMuted
        font.pixelSize: Theme.fontSmall
        font.bold: true
    }

    Grid {
        id: grid

        objectName: "answer"
        anchors { top: prompt.bottom; left: parent.left; right: parent.right; margins: Theme.gapSmall }
        columns: root.stacked ? 5 : Math.ceil(root.questions.ansNum / (root.low ? 4 : 5)) || 1
        spacing: root.low ? 4 : Theme.gapSmall

        Repeater {
            model: 10

            NumberButton {
                id: button

                required property int index
                readonly property bool revealed: number === root.questions.revealed

                objectName: "n" + number
                width: (grid.width + grid.spacing) / grid.columns - grid.spacing
                height: root.low ? Theme.touchTarget : implicitHeight
                number: index + 1
                visible: number <= root.questions.ansNum
                chosen: number === root.questions.chosen
                tone: revealed ? Theme.right : Theme.primary
                onClicked: root.questions.choose(number)

                Rectangle {
                    anchors.fill: parent
                    visible: button.revealed
                    radius: Theme.radius
                    color: "transparent"
                    border { color: Theme.right; width: 3 }

                    Rectangle {
                        x: -4
                        y: -5
                        width: 34
                        height: 18
                        radius: 9
                        color: Theme.right

                        AppText {
                            anchors.centerIn: parent
                            text: "正解"
                            color: Theme.textOnPrimary
                            font.pixelSize: Theme.fontCaption
                        }
                    }
                }
            }
        }
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: root.low ? 4 : Theme.gap }
        visible: root.questions.verdict !== QtpQuestions.Unmarked
        spacing: 4

        Mark {
            id: mark

            objectName: "mark"
            correct: root.questions.verdict === QtpQuestions.Correct
            size: root.low ? 28 : 38
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: mark.correct ? "正解" : "不正解"
            color: mark.color
            font.pixelSize: Theme.fontHeading
            font.bold: true
        }
    }
}
