import QtQuick
import Kalvo.Activities
import Kalvo.Stage

// The trainer: the subject tree with its introduction or form, or the question screen.
Rectangle {
    id: root

    required property Trainer screen
    readonly property bool asking: screen.frame === Trainer.Question

    color: Theme.ground

    AppHeader {
        id: header

        width: parent.width
        iconName: "checklist"
        title: root.screen.headerText
        titleLabel.objectName: "header1"
        subtitle: root.screen.frame === Trainer.Top || root.width < 560 ? "" : "確認問題"

        AppButton {
            objectName: "bTop"
            visible: root.asking && !root.screen.startSCOFlag
            kind: AppButton.OnDark
            iconName: "list"
            text: root.width < 560 ? "" : "一覧へ"
            onClicked: root.screen.showTop()
        }
        CloseButton {
            objectName: "bQuit"
            onClicked: root.screen.close()
        }
    }

    SetChooser {
        anchors { top: header.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
        anchors.margins: root.height < Theme.lowWindow ? Theme.gapSmall : Theme.gap
        visible: !root.asking
        trainer: root.screen
    }
    QuestionScreen {
        anchors { fill: parent; topMargin: header.height }
        visible: root.asking
        questions: root.screen.questions
    }
}
