pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Activities
import Kalvo.Stage

Item {
    id: root

    required property KeywordCheckQuiz screen

    readonly property int count: screen.choices.length
    readonly property bool allCorrect: screen.correctCount === count
    readonly property int margin: page.compact ? Theme.gapSmall : Theme.gap

    ActivityFrame {
        id: page

        objectName: "headder_mc"
        anchors.fill: parent
        title: "キーワード確認"
        iconName: "key"
        hint: root.screen.showsResult ? "" : "説明に合うキーワードの番号を、語群から選びましょう。"
        closeButton.objectName: "bClose"
        closeButton.onPressed: root.screen.close()

        actions: [
            QuizButton {
                objectName: "anscheck_btn"
                visible: !root.screen.showsResult
                frame: page
                main: true
                iconName: "check"
                text: "答え合わせ"
                onClicked: root.screen.anscheck_btn_clickHandler()
            },
            QuizButton {
                objectName: "reset_btn"
                visible: root.screen.showsResult && !root.allCorrect
                frame: page
                iconName: "reload"
                text: "最初から"
                onClicked: root.screen.initView()
            },
            QuizButton {
                objectName: "back_btn"
                visible: root.screen.showsResult && !root.allCorrect
                frame: page
                main: true
                iconName: "back"
                text: "問題に戻る"
                onClicked: root.screen.back()
            },
            QuizButton {
                objectName: "quiz_btn"
                visible: root.screen.showsResult && root.allCorrect
                frame: page
                main: true
                iconName: "forward"
                iconAfterText: true
                text: "キーワードクイズへ"
                onClicked: root.screen.goOn()
            }
        ]

        NoKeywordNotice { visible: root.count === 0 }

        Item {
            anchors.fill: parent
            visible: !root.screen.showsResult && root.count > 0

            KeywordAnswerList {
                id: answers

                objectName: "answer_mc"
                x: root.margin
                y: root.margin
                width: parent.width - 2 * root.margin
                height: Math.min(implicitHeight, parent.height * 0.3)
                entries: root.screen.answerList
            }
            KeywordRows {
                objectName: "quiz_sp"
                anchors.top: answers.bottom
                margin: root.margin
                model: root.screen.questions
                delegate: KeywordQuestionRow { quiz: root.screen }
            }
        }

        Item {
            anchors.fill: parent
            visible: root.screen.showsResult

            Card {
                id: feedback

                x: root.margin
                y: root.margin
                width: parent.width - 2 * root.margin
                height: message.height + 2 * Theme.gap
                color: root.allCorrect ? Theme.rightSoft : Theme.accentSoft
                border.color: root.allCorrect ? Theme.right : Theme.accentDark

                AppText {
                    id: message

                    objectName: "feedback_message"
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.gap
                    text: root.allCorrect ? "全問正解です。おめでとうございます！"
                        : root.count + "問中 " + root.screen.correctCount + "問正解です。×の問題を見直しましょう。"
                    color: root.allCorrect ? Theme.right : Theme.accentText
                    font.pixelSize: Theme.fontHeading
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            KeywordRows {
                objectName: "result_sp"
                anchors.top: feedback.bottom
                margin: root.margin
                model: root.screen.showsResult ? root.screen.questions : []
                delegate: KeywordResultRow { quiz: root.screen }
            }
        }
    }

    AppPopup {
        objectName: "question_large_mc"
        visible: root.screen.enlarged >= 0
        title: "問" + (root.screen.enlarged + 1)
        titleName: "question_num_txt"
        message: root.screen.enlarged >= 0 ? root.screen.questions[root.screen.enlarged].text : ""
        messageName: "question_txt"

        AppButton {
            objectName: "returnBtn_mc"
            kind: AppButton.Primary
            text: "戻る"
            onClicked: root.screen.closeWindows()
        }
    }

    KeywordImageWindow {
        objectName: "win_mc"
        anchors.fill: parent
        movie: root.screen.image
        onCloseRequested: root.screen.closeWindows()
    }
}
