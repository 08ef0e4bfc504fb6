pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Activities
import Kalvo.Stage

// A clock face: five second-lamps for each question, and within them that question's correct-lamp.
Item {
    id: root

    required property TimedQuizRound round

    // The top left corner of a lamp that lies at a share of a full turn and of the radius.
    function place(turn: real, reach: real, size: real): point {
        const angle = 2 * Math.PI * turn;
        return Qt.point(Math.round((width * (1 + reach * Math.sin(angle)) - size) / 2),
                        Math.round((width * (1 - reach * Math.cos(angle)) - size) / 2));
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Qt.darker(Theme.primaryDark, 2.4)
        border.color: Theme.primaryLight
        border.width: 2
    }
    Rectangle {
        anchors.centerIn: parent
        width: Math.round(root.width * 0.54)
        height: width
        radius: width / 2
        color: Theme.primaryDark
        border.color: Theme.primary
        border.width: 2
    }

    Repeater {
        model: 60

        QuizLamp {
            required property int index
            readonly property point corner: root.place((index + 0.5) / 60, 0.905, width)

            objectName: "s" + (index + 1)
            x: corner.x
            y: corner.y
            width: Math.round(root.width * 0.034)
            lamp: root.round.light.secondLamp(index + 1)
            // A question's last lamp warns that its time is nearly up.
            litColor: index % 5 === 4 ? Qt.lighter(Theme.wrong, 1.4) : Qt.lighter(Theme.accent, 1.15)
        }
    }

    Repeater {
        model: 12

        QuizLamp {
            id: correctLamp

            required property int index
            readonly property point corner: root.place((index + 0.5) / 12, 0.7, width)
            readonly property bool missed: root.round.missed[index]
            readonly property bool scored: glow > 0.6 && root.round.currentNo > 0

            objectName: "c" + (index + 1)
            x: corner.x
            y: corner.y
            width: Math.round(root.width * 0.105)
            lamp: root.round.light.correctLamp(index + 1)
            litColor: Qt.lighter(Theme.right, 1.8)

            Rectangle {
                anchors.fill: parent
                visible: root.round.currentNo === correctLamp.index + 1
                         && root.round.timeline.currentFrame === TimedQuizRound.QuestionFrame
                radius: width / 2
                color: "transparent"
                border.color: Theme.textOnPrimary
                border.width: 2
            }
            AppText {
                anchors.centerIn: parent
                visible: !mark.visible
                text: correctLamp.index + 1
                color: correctLamp.glow > 0.6 ? Theme.text : Theme.textOnPrimary
                font.pixelSize: Math.max(1, correctLamp.width * 0.46)
                font.bold: true
            }
            Mark {
                id: mark

                objectName: "mark"
                anchors.centerIn: parent
                visible: correctLamp.missed || correctLamp.scored
                correct: !correctLamp.missed
                color: correct ? Theme.primaryDark : Qt.lighter(Theme.wrong, 1.7)
                size: correctLamp.width * (correct ? 0.68 : 0.52)
            }
        }
    }
}
