pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Activities
import Kalvo.Stage

// The five tabs of an item with their panes, and the buttons that mark it and move on.
Item {
    id: root

    required property QtpQuestions questions
    readonly property int tab: questions.tab

    Card {
        id: card

        anchors { fill: parent; margins: Theme.gap; topMargin: 116; bottomMargin: 68 }

        // The movie panes are 384 high on a stage of 600.
        Item {
            anchors { fill: parent; margins: Theme.gap }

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

    Row {
        objectName: "tab"
        anchors { left: card.left; bottom: card.top; bottomMargin: 6 }
        spacing: 6

        Repeater {
            model: [["qanda", ""], ["list", "テーマ"], ["book", "原理"], ["key", "キーワード"], ["bulb", "解き方"]]

            AppButton {
                required property int index
                required property var modelData

                objectName: "t" + (index + 1)
                width: (card.width - 4 * 6) / 5
                kind: root.tab === index + 1 ? AppButton.Primary : AppButton.Secondary
                iconName: modelData[0]
                text: modelData[1] || "問題 " + root.questions.number
                onClicked: root.questions.openTab(index + 1)
            }
        }
    }

    Item {
        anchors { left: card.left; right: card.right; top: card.bottom; topMargin: 12 }
        height: Theme.touchTarget

        AppText {
            anchors.verticalCenter: parent.verticalCenter
            x: Theme.gapSmall
            text: `全 ${root.questions.itemCount} 問中 ${root.questions.currentItemNum + 1} 問目`
            color: Theme.textMuted
        }
        Item {
            anchors.fill: parent
            visible: root.tab === QtpQuestions.QuestionTab

            AppButton {
                objectName: "bPrev"
                anchors { right: next.left; rightMargin: Theme.gapSmall }
                visible: root.questions.currentItemNum > 0
                iconName: "back"
                text: "前の問題"
                onClicked: root.questions.move(-1)
            }
            AppButton {
                id: next

                objectName: "bNext"
                anchors { right: markButton.left; rightMargin: Theme.gapLarge }
                visible: root.questions.currentItemNum < root.questions.itemCount - 1
                iconName: "forward"
                iconAfterText: true
                text: "次の問題"
                onClicked: root.questions.move(1)
            }
            AppButton {
                id: markButton

                objectName: "bMark"
                anchors.right: parent.right
                kind: AppButton.Accent
                iconName: "check"
                text: "答え合わせ"
                onClicked: root.questions.mark()
            }
        }
    }
}
