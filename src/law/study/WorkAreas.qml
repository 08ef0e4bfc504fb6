import QtQuick
import QtQuick.Templates as T
import Kalvo.Law
import Kalvo.Stage

// The question area under its cover, and the answer area under a hint. Both scroll.
Item {
    id: root

    required property StudyPattern pattern
    property string hint
    property size questionSize
    property real answerHeight
    property alias answerShare: split.answerShare
    property alias baseQues: questionContent.data
    property alias coverMarks: cover.data
    property alias baseElemAns: answerContent.data
    readonly property alias thumbview: questionScroller
    readonly property alias thumbview2: answerScroller
    // Shrinks with the window, while the tiles' size is that of the article's build.
    readonly property alias tileRoom: split.tileRoom

    // Scrolls the question area just far enough to show that height of its content.
    function revealDownTo(bottom: real) {
        const farthest = questionScroller.contentHeight - questionScroller.height;
        questionScroller.contentY = Math.max(questionScroller.contentY,
                                             Math.min(bottom - questionScroller.height, farthest));
    }

    WorkAreaSplit {
        id: split

        width: root.width
    }

    Connections {
        function onRestarted() {
            questionScroller.contentX = questionScroller.contentY = answerScroller.contentY = 0;
        }

        target: root.pattern
    }

    Card {
        id: questionCard

        width: split.questionWidth
        height: split.stacked ? Math.round(root.height * 0.55) : root.height

        Scroller {
            id: questionScroller

            objectName: "thumbview"
            anchors.fill: parent
            anchors.margins: 2
            contentWidth: Math.max(width, root.questionSize.width)
            contentHeight: Math.max(height, root.questionSize.height)
            flickableDirection: Flickable.AutoFlickIfNeeded
            T.ScrollBar.horizontal: AppScrollBar {}

            Item { id: questionContent }

            MouseArea {
                id: cover

                objectName: "thumbviewGroup"
                width: questionScroller.contentWidth
                height: questionScroller.contentHeight
                visible: root.pattern.covered
                cursorShape: Qt.PointingHandCursor

                Rectangle {
                    objectName: "coverRect"
                    anchors.fill: parent
                    radius: Theme.radius
                    color: Qt.alpha(Theme.primaryLight, 0.08)
                }
            }
        }
    }

    Card {
        x: root.width - width
        y: split.stacked ? questionCard.height + Theme.gapSmall : 0
        width: split.answerWidth
        height: root.height - y
        color: Theme.sunken

        AppText {
            id: hintText

            objectName: "hint"
            width: parent.width
            padding: 12
            bottomPadding: 2
            text: root.pattern.answerShown ? "正解を表示しています。"
                : root.pattern.covered ? "採点しました。"
                : root.pattern.allAnswered ? "採点してみましょう。"
                : root.hint
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
        }
        Scroller {
            id: answerScroller

            objectName: "thumbview2"
            anchors.fill: parent
            anchors.margins: 2
            anchors.topMargin: hintText.height
            contentHeight: root.answerHeight

            Item { id: answerContent }
        }
    }
}
