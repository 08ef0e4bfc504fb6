pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kalvo.Activities
import Kalvo.Stage

// The five tabs of an item with their panes, and the buttons that mark it and move on.
Item {
    id: root

    required property QtpQuestions questions
    readonly property int tab: questions.tab
    // A low window has the tabs beside the panes instead of above them.
    readonly property bool low: Window.height < Theme.lowWindow
    readonly property bool narrow: width < 640
    readonly property int gap: low || narrow ? Theme.gapSmall : Theme.gap

    Card {
        anchors { fill: parent; margins: root.gap; bottomMargin: footer.height + root.gap }
        anchors.topMargin: root.low ? root.gap : tabs.y + tabs.height + Theme.gapSmall
        anchors.leftMargin: root.low ? tabs.x + tabs.width + Theme.gapSmall : root.gap

        Item {
            anchors { fill: parent; margins: root.low ? 4 : root.gap; leftMargin: root.gap }

            AnswerPane {
                objectName: "s1"
                anchors.fill: parent
                visible: root.tab === QtpQuestions.QuestionTab
                questions: root.questions
            }
            ThemeTable {
                objectName: "s2"
                anchors.fill: parent
                visible: root.tab === QtpQuestions.ThemeTab
                questions: root.questions
            }
            ItemMoviePane {
                objectName: "s3"
                anchors.fill: parent
                visible: root.tab === QtpQuestions.PrincipleTab
                slot: root.questions.principle
                absenceText: root.questions.hasPrinciple ? "" : "この問題には、原理の解説はありません。"
            }
            KeywordPane {
                objectName: "s4"
                anchors.fill: parent
                visible: root.tab === QtpQuestions.KeywordTab
                questions: root.questions
            }
            ProcessPane {
                objectName: "s5"
                anchors.fill: parent
                visible: root.tab === QtpQuestions.ProcessTab
                questions: root.questions
            }
        }
    }

    Grid {
        id: tabs

        objectName: "tab"
        x: root.gap
        y: root.gap
        columns: root.low ? 1 : 5
        spacing: 6

        Repeater {
            model: [["help", ""], ["list", "テーマ"], ["book", "原理"], ["key", "キーワード"], ["bulb", "解き方"]]

            AppButton {
                required property int index
                required property var modelData

                objectName: "t" + (index + 1)
                width: root.low ? 124 : (root.width - 2 * root.gap - 4 * tabs.spacing) / 5
                height: root.low ? (footer.y - 2 * root.gap - 4 * tabs.spacing) / 5 : implicitHeight
                kind: root.tab === index + 1 ? AppButton.Primary : AppButton.Secondary
                iconName: root.narrow ? "" : modelData[0]
                text: modelData[1] || "問題 " + root.questions.number
                font.pixelSize: root.narrow ? Theme.fontSmall : Theme.fontBody
                onClicked: root.questions.openTab(index + 1)
            }
        }
    }

    AppFooter {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width

        AppText {
            Layout.fillWidth: true
            text: root.narrow ? "" : `全 ${root.questions.itemCount} 問中 ${root.questions.currentItemNum + 1} 問目`
            color: Theme.textMuted
        }
        // Each button keeps its place, so that a run of taps on one never reaches another.
        Item {
            visible: root.tab === QtpQuestions.QuestionTab
            implicitWidth: 2 * (next.width + Theme.gapSmall) + Theme.gap + markButton.width
            implicitHeight: next.height

            AppButton {
                objectName: "bPrev"
                width: next.width
                visible: root.questions.currentItemNum > 0
                iconName: "back"
                text: "前へ"
                onClicked: root.questions.move(-1)
            }
            AppButton {
                id: next

                objectName: "bNext"
                x: width + Theme.gapSmall
                visible: root.questions.currentItemNum < root.questions.itemCount - 1
                iconName: "forward"
                iconAfterText: true
                text: "次へ"
                onClicked: root.questions.move(1)
            }
            AppButton {
                id: markButton

                objectName: "bMark"
                anchors.right: parent.right
                kind: AppButton.Primary
                iconName: "check"
                text: "答え合わせ"
                onClicked: root.questions.mark()
            }
        }
    }
}
