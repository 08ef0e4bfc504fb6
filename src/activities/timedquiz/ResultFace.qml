pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Activities
import Kalvo.Stage

// The result inside the lamp ring: the count, in a burst of confetti or coming out of a tornado.
Item {
    id: root

    required property TimedQuizResult result

    readonly property int frame: result.mcResult.currentFrame
    readonly property bool succeeds: result.mcResult.currentLabel === "succeed"
    // From 0 to 1 over the celebration.
    readonly property real burst: succeeds ? (frame - 90) / 25 : 0
    // The count grows in once the tornado has passed.
    readonly property real reveal: Math.min(1, succeeds ? burst * 5 : Math.max(0, frame - 58) / 6)

    Item {
        id: tornado

        readonly property string label: root.result.tornado.currentLabel
        readonly property bool worst: label === "worst"
        readonly property real turn: worst ? (root.result.tornado.currentFrame - 33) / 14
                                           : (root.result.tornado.currentFrame - 2) / 30

        objectName: "tornado"
        anchors.fill: parent
        visible: label !== ""

        Repeater {
            model: tornado.label !== "" ? 36 : 0

            Rectangle {
                required property int index
                readonly property real along: Math.floor(index / 3) / 11
                readonly property real angle: 2 * Math.PI * (tornado.turn + index / 3 - along * 0.6)
                readonly property real reach: root.width * (0.03 + 0.21 * along)

                x: (root.width - width) / 2 + reach * Math.cos(angle)
                y: (root.width - width) / 2 + reach * Math.sin(angle)
                width: root.width * (0.01 + 0.025 * along)
                height: width
                radius: width / 2
                opacity: 0.2 + 0.5 * along
                color: tornado.worst ? Qt.lighter(Theme.wrong, 1.4) : Theme.primaryLight
            }
        }
        // The comment is whirled about in three sizes.
        Repeater {
            model: 3

            RingText {
                id: words

                required property int index

                objectName: "text" + (index + 1)
                anchors.verticalCenterOffset: root.width * 0.1 * (index - 1)
                share: Math.min(0.06, 0.5 / Math.max(1, text.length)) * (1 - 0.2 * index)
                text: root.result.comment
                transform: Scale {
                    origin.x: words.width / 2
                    xScale: 0.7 + 0.3 * Math.cos(2 * Math.PI * (tornado.turn + words.index / 3))
                }
            }
        }
    }

    Rectangle {
        anchors.centerIn: parent
        visible: root.succeeds
        width: Math.round(root.width * 0.54)
        height: width
        radius: width / 2
        color: Theme.accent
        opacity: root.reveal
    }
    Item {
        anchors.fill: parent
        visible: root.reveal > 0
        scale: root.reveal

        RingText {
            objectName: "correct"
            anchors.verticalCenterOffset: -root.width * 0.03
            share: 0.24
            text: root.result.correct
            color: root.succeeds ? Theme.primaryDark : Theme.textOnPrimary
        }
        RingText {
            anchors.verticalCenterOffset: root.width * 0.145
            share: 0.055
            text: "問正解"
            color: root.succeeds ? Theme.primaryDark : Theme.textMutedOnPrimary
        }
    }

    Repeater {
        // A perfect score gets twice the confetti.
        model: root.succeeds && !root.result.finished ? (root.result.correct === 12 ? 80 : 40) : 0

        Rectangle {
            required property int index
            readonly property real angle: index * 2.4
            readonly property real reach: root.width * (0.25 + (index * 7 % 11) / 30) * Math.sqrt(root.burst)

            objectName: "confetti"
            x: root.width / 2 + reach * Math.cos(angle)
            y: root.width / 2 + reach * Math.sin(angle) + root.width * 0.1 * root.burst * root.burst
            width: root.width * 0.03
            height: width / 2
            rotation: index * 40 + root.burst * 500
            opacity: Math.min(1, 4 * (1 - root.burst))
            color: [Theme.accent, Theme.surface, Qt.lighter(Theme.right, 1.8), Qt.lighter(Theme.wrong, 1.5),
                    Qt.lighter(Theme.primaryLight, 1.4)][index % 5]
        }
    }
}
