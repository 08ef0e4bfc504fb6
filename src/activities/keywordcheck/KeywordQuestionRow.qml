import QtQuick
import QtQuick.Layouts
import Kalvo.Activities
import Kalvo.Stage

// One question: its number, which enlarges it, its text, its picture's button and its answer.
Card {
    id: root

    required property KeywordCheckQuiz quiz
    required property int index
    required property var modelData

    readonly property bool narrow: width < 520

    objectName: "question_mc" + (index + 1)
    width: parent?.width ?? 0
    implicitHeight: row.implicitHeight + 12
    elevation: 1

    GridLayout {
        id: row

        x: Theme.gapSmall
        y: 6
        width: root.width - 2 * x
        columns: root.narrow ? 2 : 4
        columnSpacing: Theme.gapSmall

        AppButton {
            objectName: "number_button"
            Layout.preferredWidth: 56
            kind: AppButton.Quiet
            text: "問" + (root.index + 1)
            font.bold: true
            onClicked: root.quiz.enlarge(root.index)
        }
        AppText {
            objectName: "question_txt"
            Layout.fillWidth: true
            text: root.modelData.text
            lineHeight: 1.15
        }
        AppButton {
            objectName: "open_img_btn"
            enabled: root.modelData.hasImage
            kind: enabled ? AppButton.Secondary : AppButton.Quiet
            iconName: "picture"
            Accessible.name: "図を見る"
            onClicked: root.quiz.openImage(root.index)
        }
        AppComboBox {
            objectName: "ans_cb"
            Layout.preferredWidth: 156
            model: root.quiz.choiceLabels
            currentIndex: root.quiz.choices[root.index]
            font.pixelSize: Theme.fontSmall
            onActivated: number => root.quiz.choose(root.index, number)
        }
    }
}
