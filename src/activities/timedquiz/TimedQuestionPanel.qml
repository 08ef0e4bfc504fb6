import QtQuick
import Kalvo.Activities
import Kalvo.Stage

// The statement on show, over its two answers.
Item {
    id: root

    required property TimedQuizRound round

    AppText {
        id: heading

        text: "第" + root.round.currentNo + "問"
        color: Theme.accentText
        font.pixelSize: Theme.fontHeading
        font.bold: true
    }
    AppText {
        objectName: "question"
        anchors.top: heading.bottom
        anchors.bottom: btnA.top
        anchors.margins: Theme.gapSmall
        width: parent.width
        text: root.round.question
        font.pixelSize: Theme.fontTitle
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.fontCaption
        lineHeight: 1.25
        verticalAlignment: Text.AlignVCenter
    }
    TimedAnswerButton {
        id: btnA

        anchors.bottom: parent.bottom
        width: (root.width - Theme.gap) / 2
        height: Math.round(root.height * 0.26)
        round: root.round
        letter: "A"
        text: root.round.answerA
    }
    TimedAnswerButton {
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        width: btnA.width
        height: btnA.height
        round: root.round
        letter: "B"
        text: root.round.answerB
    }
}
