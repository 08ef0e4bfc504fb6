import QtQuick
import Kalvo.Activities
import Kalvo.Stage

// The middle of the lamp ring up to the result: the title, the countdown, the question's number,
// ○ or ×, and the end.
Item {
    id: root

    required property TimedQuizRound round

    readonly property int frame: round.timeline.currentFrame

    // From 0 to 1 while the intro runs from one frame to another, slowing down towards the end.
    function intro(from: int, to: int): real {
        return 1 - Math.pow(1 - Math.max(0, Math.min(1, (frame - from) / (to - from))), 3);
    }

    Item {
        objectName: "title"
        anchors.fill: parent
        visible: root.frame <= TimedQuizRound.StartFrame

        Mark {
            x: root.width * 0.405 - width / 2
            y: root.width * 0.45 - height / 2
            size: root.width * 0.19
            scale: root.intro(3, 15)
            color: Qt.lighter(Theme.right, 1.8)
        }
        Mark {
            x: root.width * 0.595 - width / 2
            y: root.width * 0.45 - height / 2
            size: root.width * 0.175
            scale: root.intro(14, 26)
            rotation: 180 * scale
            correct: false
            color: Qt.lighter(Theme.wrong, 1.5)
        }
        RingText {
            anchors.verticalCenterOffset: root.width * (0.16 - 0.05 * opacity)
            opacity: root.intro(26, 44)
            share: 0.062
            text: "タイムクイズ"
        }
    }

    RingText {
        readonly property int elapsed: root.round.mcCountDown.currentFrame - 1

        objectName: "mcCountDown"
        visible: root.frame === TimedQuizRound.CountDownFrame
        share: 0.36
        scale: 1 - (elapsed % 12) * 0.025
        text: Math.max(1, 3 - Math.floor(elapsed / 12))
        color: Theme.accent
    }

    Item {
        anchors.fill: parent
        visible: root.frame === TimedQuizRound.QuestionFrame

        RingText {
            objectName: "no"
            anchors.verticalCenterOffset: -root.width * 0.03
            share: 0.24
            text: root.round.currentNo
        }
        RingText {
            anchors.verticalCenterOffset: root.width * 0.145
            share: 0.055
            text: "問目"
            color: Theme.textMutedOnPrimary
        }
        Rectangle {
            id: verdict

            readonly property string label: root.round.mcSound.currentLabel

            objectName: "mcSound"
            anchors.centerIn: parent
            width: Math.round(root.width * 0.54)
            height: width
            radius: width / 2
            color: verdictMark.correct ? Theme.rightSoft : Theme.wrongSoft
            opacity: label === "" ? 0 : 1
            // The mark stays as it is while it fades.
            onLabelChanged: if (label !== "") verdictMark.correct = label === "OK"

            Behavior on opacity {
                id: fade

                NumberAnimation { duration: fade.targetValue > 0 ? 0 : 700; easing.type: Easing.InQuint }
            }

            Mark {
                id: verdictMark

                objectName: "verdict"
                anchors.centerIn: parent
                size: parent.width * (correct ? 0.76 : 0.62)
            }
        }
    }

    RingText {
        objectName: "mcClose"
        visible: root.frame >= TimedQuizRound.ClosingFrame && root.frame < TimedQuizRound.ResultFrame
        share: root.round.mcClose.currentFrame < 24 ? 0.15 : 0.085
        scale: 1 + 0.06 * Math.sin(root.round.mcClose.currentFrame * Math.PI / 6)
        text: root.round.mcClose.currentFrame < 24 ? "終了" : "結果は…"
        color: Theme.accent
    }
}
