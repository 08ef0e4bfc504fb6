import QtQuick
import QtQuick.Layouts
import Kalvo.Activities
import Kalvo.Stage

// One question's mark, with the keyword that it asked for.
Card {
    id: root

    required property KeywordCheckQuiz quiz
    required property int index
    required property var modelData

    readonly property bool correct: quiz.marks[index]

    objectName: "result_mc" + (index + 1)
    width: parent?.width ?? 0
    implicitHeight: Math.max(Theme.touchTarget, row.implicitHeight) + 12
    elevation: 1
    color: correct ? Theme.surface : Theme.wrongSoft

    RowLayout {
        id: row

        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 2 * x
        spacing: Theme.gap

        AppText {
            Layout.preferredWidth: 40
            text: "問" + (root.index + 1)
            color: Theme.primary
            font.bold: true
            wrapMode: Text.NoWrap
        }
        Mark { correct: root.correct; size: 28 }
        Column {
            Layout.fillWidth: true
            spacing: 4

            AppText {
                objectName: "result_txt"
                width: parent.width
                text: root.modelData.keyword
                font.bold: true
            }
            AppText {
                width: parent.width
                text: root.modelData.text
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
            }
        }
    }
}
