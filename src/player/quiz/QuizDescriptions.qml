pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Player
import Kalvo.Stage

// The quiz's descriptions. The right keyword's tile covers its description and makes the row taller.
Scroller {
    id: root

    required property DDQuiz3 quiz
    required property real rowHeight
    required property real spacing
    required property int fontSize
    required property real growth
    // The row under the lifted tile, or -1.
    required property int target

    function indexAt(position: point): int {
        if (!contains(position))
            return -1;
        for (let index = 0; index < rows.count; ++index) {
            const row = rows.itemAt(index);
            if (position.y + contentY < row.y + row.height + spacing / 2)
                return index;
        }
        return -1;
    }

    contentHeight: cells.height + 2

    Column {
        id: cells

        objectName: "desc_group"
        spacing: root.spacing

        Repeater {
            id: rows

            model: root.quiz.descriptions

            Card {
                id: row

                required property string modelData
                required property int index
                readonly property int keyword: root.quiz.joined[index] ?? -1

                objectName: `desc_${index}`
                width: root.width - 12
                height: Math.max(root.rowHeight, label.implicitHeight + Theme.gapSmall) + (keyword >= 0 ? root.growth : 0)
                color: index === root.target ? Theme.primarySoft : Theme.surface
                border.color: index === root.target ? Theme.primaryLight : Theme.line
                border.width: index === root.target ? 2 : 1

                AppText {
                    id: label

                    objectName: "desc_label"
                    x: Theme.gapSmall * 1.5
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 2 * x
                    text: row.modelData
                    font.pixelSize: root.fontSize
                    lineHeight: 1.15
                }
                KeywordTile {
                    anchors.fill: parent
                    visible: row.keyword >= 0
                    correct: true
                    label: `${root.quiz.keywords[row.keyword] ?? ""}\n${row.modelData}`
                    fontSize: root.fontSize
                }
            }
        }
    }
}
