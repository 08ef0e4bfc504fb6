import QtQuick
import QtQuick.Templates as T
import Kalvo.Activities
import Kalvo.Stage

// One of a question's two answers. Once chosen it shows ○ or × until the next question.
T.Button {
    id: root

    required property TimedQuizRound round
    required property string letter

    readonly property bool chosen: round.sign === letter
    readonly property bool correct: !round.missed[round.currentNo - 1]

    objectName: "btn" + letter
    enabled: round.sign === ""
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    opacity: enabled || chosen ? 1 : Theme.disabledOpacity
    padding: Theme.gapSmall
    leftPadding: chosen ? mark.x + mark.width : padding
    onClicked: round.pressAnwer(letter)

    background: Rectangle {
        objectName: "answerBtn"
        radius: Theme.radiusLarge
        color: root.chosen ? (root.correct ? Theme.rightSoft : Theme.wrongSoft)
             : root.down ? Theme.primaryDark : root.hovered && root.enabled ? Theme.primaryLight : Theme.primary
        border.color: root.chosen ? mark.color : Theme.accent
        border.width: root.chosen || root.visualFocus ? 3 : 0

        Mark {
            id: mark

            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            visible: root.chosen
            correct: root.correct
        }
    }

    contentItem: AppText {
        objectName: "answer"
        text: root.text
        color: root.chosen ? Theme.text : Theme.textOnPrimary
        font.pixelSize: Theme.fontTitle
        font.bold: true
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.fontCaption
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
