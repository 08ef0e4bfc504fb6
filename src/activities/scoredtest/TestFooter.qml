import QtQuick
import QtQuick.Layouts
import Kalvo.Activities
import Kalvo.Stage

// Where the learner is in the test and the buttons to go on; after marking, the score.
AppFooter {
    id: root

    required property ScoredTest test
    readonly property bool ready: test.currentQueNum >= 0
    readonly property bool onLast: test.currentQueNum >= test.questionCount - 1
    readonly property color verdictColor: test.passed ? Theme.right : Theme.wrong

    color: !test.marked ? Theme.surface : test.passed ? Theme.rightSoft : Theme.wrongSoft

    AppText {
        objectName: "qti_totalQue_txt"
        text: root.test.totalQueText
        color: root.test.marked ? root.verdictColor : Theme.textMuted
        font.pixelSize: root.test.marked ? Theme.fontTitle : Theme.fontBody
        font.bold: root.test.marked
    }
    Rectangle {
        Layout.rightMargin: Theme.gap
        visible: root.test.marked
        implicitWidth: verdict.width + 2 * Theme.gap
        implicitHeight: 32
        radius: 16
        color: root.verdictColor

        AppText {
            id: verdict

            objectName: "verdict"
            anchors.centerIn: parent
            text: root.test.passed ? "合格" : "不合格"
            color: Theme.textOnPrimary
            font.bold: true
        }
    }
    AppText {
        objectName: "qti_currentQue_txt"
        text: root.ready ? root.test.currentQueNum + 1 + " 問目" : ""
        color: Theme.primary
        font.pixelSize: Theme.fontHeading
        font.bold: true
    }
    AppText {
        objectName: "qti_quenum_txt"
        Layout.fillWidth: true
        text: root.test.quenumText
        color: Theme.textMuted
        font.pixelSize: Theme.fontCaption
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    AppText {
        visible: root.test.marked && root.width > 700
        text: "一覧の問題を選ぶと、解説を表示します"
        color: Theme.textMuted
        font.pixelSize: Theme.fontSmall
    }
    // Each button keeps its place, so that a run of taps on Next never reaches Check.
    Item {
        visible: root.ready && !root.test.marked
        implicitWidth: 2 * (next.width + Theme.gapSmall) + Theme.gap + check.width
        implicitHeight: next.height

        AppButton {
            objectName: "bBack"
            visible: root.test.currentQueNum > 0
            width: next.width
            iconName: "back"
            text: "前へ"
            onClicked: root.test.move(-1)
        }
        AppButton {
            id: next

            objectName: "bNext"
            x: width + Theme.gapSmall
            visible: !root.onLast
            kind: AppButton.Primary
            iconName: "forward"
            iconAfterText: true
            text: "次へ"
            onClicked: root.test.move(1)
        }
        AppButton {
            id: check

            objectName: "bCheck"
            anchors.right: parent.right
            kind: root.onLast ? AppButton.Primary : AppButton.Secondary
            iconName: "check"
            text: "採点する"
            onClicked: root.test.check()
        }
    }
}
