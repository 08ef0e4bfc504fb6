import QtQuick
import Kalvo.Activities
import Kalvo.Stage

// The ring of lamps, and beside or below it the panel with the words and the buttons.
Item {
    id: root

    required property TimedQuizRound screen

    readonly property int frame: screen.timeline.currentFrame
    readonly property bool wide: width > height
    readonly property real margin: height < 500 ? Theme.gap : Theme.gapLarge
    readonly property real ringSize: Math.floor(Math.min(wide ? width * 0.52 : width,
                                                         wide ? height : height * 0.55) - 1.5 * margin)

    LampRing {
        id: ring

        objectName: "light"
        x: root.wide ? root.margin : (root.width - width) / 2
        y: root.wide ? (root.height - height) / 2 : root.margin
        width: root.ringSize
        height: root.ringSize
        round: root.screen

        RingFace {
            anchors.fill: parent
            round: root.screen
        }
        ResultFace {
            anchors.fill: parent
            visible: root.frame === TimedQuizRound.ResultFrame
            result: root.screen.result
        }
    }

    Card {
        x: root.wide ? ring.x + ring.width + root.margin : root.margin
        y: root.wide ? (root.height - height) / 2 : ring.y + ring.height + root.margin
        width: root.width - x - root.margin
        height: root.wide ? Math.min(root.height - 2 * root.margin, 460) : root.height - ring.height - 3 * root.margin
        radius: Theme.radiusLarge

        Item {
            anchors.fill: parent
            anchors.margins: root.margin

            TimedQuizNotice {
                anchors.fill: parent
                visible: !question.visible && !result.visible
                round: root.screen
            }
            TimedQuestionPanel {
                id: question

                anchors.fill: parent
                visible: root.frame === TimedQuizRound.QuestionFrame
                round: root.screen
            }
            TimedResultPanel {
                id: result

                objectName: "mcResult"
                anchors.fill: parent
                visible: root.frame === TimedQuizRound.ResultFrame
                round: root.screen
            }
        }
    }
}
