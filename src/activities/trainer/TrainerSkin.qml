import QtQuick
import Kalvo.Activities
import Kalvo.Stage

// The trainer: the subject tree with its introduction or form, or the question screen.
Item {
    id: root

    required property Trainer screen
    readonly property bool asking: screen.frame === Trainer.Question

    WideStage {
        id: stage

        AppHeader {
            width: parent.width
            iconName: "qanda"
            title: root.screen.headerText
            titleLabel.objectName: "header1"
            subtitle: root.screen.frame === Trainer.Top ? "" : "確認問題"

            AppButton {
                objectName: "bTop"
                visible: root.asking && !root.screen.startSCOFlag
                kind: AppButton.OnDark
                iconName: "list"
                text: "問題一覧"
                onClicked: root.screen.showTop()
            }
            CloseButton {
                objectName: "bQuit"
                onClicked: root.screen.close()
            }
        }

        Item {
            x: stage.bodyX
            width: stage.bodyWidth
            height: stage.height

            SetChooser {
                anchors.fill: parent
                visible: !root.asking
                trainer: root.screen
            }
            QuestionScreen {
                anchors.fill: parent
                visible: root.asking
                questions: root.screen.questions
            }
        }
    }
}
