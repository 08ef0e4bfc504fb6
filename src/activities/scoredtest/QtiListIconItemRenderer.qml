import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Kalvo.Activities
import Kalvo.Stage

// A row of the review: the mark, the learner's answer and the correct one.
T.ItemDelegate {
    id: root

    required property ScoredTest test
    required property int index
    required property var modelData

    objectName: "row_" + index
    width: ListView.view.width
    height: 56
    horizontalPadding: 6
    highlighted: ListView.isCurrentItem
    onClicked: test.review(index)

    background: Rectangle {
        radius: Theme.radiusSmall
        color: root.highlighted || root.down ? Theme.primarySoft : "transparent"
        border.color: root.highlighted ? Theme.primaryLight : "transparent"
    }

    contentItem: RowLayout {
        spacing: 5

        Mark {
            objectName: "mark"
            correct: root.modelData.correct
            size: root.width < 160 ? 22 : 30
        }
        Column {
            Layout.fillWidth: true
            spacing: 3

            AppText {
                objectName: "label"
                text: root.modelData.label
                font.pixelSize: root.width < 160 ? Theme.fontSmall : Theme.fontBody
                font.bold: true
            }
            AppText {
                objectName: "message"
                text: root.modelData.message
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
            }
        }
        Icon {
            visible: root.width >= 160
            name: "forward"
            size: 16
            color: Theme.lineStrong
        }
    }
}
