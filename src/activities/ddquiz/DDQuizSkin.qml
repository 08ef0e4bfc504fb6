pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Activities
import Kalvo.Player
import Kalvo.Stage

ActivityFrame {
    id: root

    required property DDQuiz screen

    readonly property bool landscape: width > height
    readonly property int rows: screen.keywords.length
    readonly property int gap: 10
    readonly property int fontSize: compact || width < 600 ? Theme.fontBody : Theme.fontHeading
    // The descriptions lie left of the keywords or above them, and get the larger share.
    readonly property real split: Math.round((landscape ? table.width : table.height) * 0.62)
    readonly property rect descColumn: landscape ? Qt.rect(10, 10, split - 15, table.height - 20)
                                                 : Qt.rect(10, 10, table.width - 20, split - 15)
    readonly property rect wordColumn: landscape
                                       ? Qt.rect(split + 5, 10, table.width - split - 15, table.height - 20)
                                       : Qt.rect(10, split + 5, table.width - 20, table.height - split - 15)
    property int aimedRow: -1

    function slot(column: rect, row: int): rect {
        const pitch = (column.height + gap) / Math.max(1, rows);
        return Qt.rect(column.x, Math.round(column.y + row * pitch), column.width, Math.round(pitch) - gap);
    }
    function rowAt(position: point): int {
        for (let row = 0; row < rows; ++row) {
            const area = slot(descColumn, row);
            if (position.x >= area.left && position.x < area.right
                    && position.y >= area.top && position.y < area.bottom)
                return row;
        }
        return -1;
    }

    title: "キーワードクイズ"
    iconName: "tiles"
    hint: compact ? "合う説明へドラッグ" : "キーワードを、合う説明へドラッグしましょう。"
    closeButton.implicitWidth: landscape ? 110 : 120
    closeButton.onClicked: screen.close()

    actions: [
        QuizButton {
            objectName: "btn_reset"
            width: root.landscape ? implicitWidth : 120
            frame: root
            iconName: "reload"
            text: "やり直す"
            onClicked: root.screen.onReset()
        },
        QuizButton {
            objectName: "btn_next"
            width: root.landscape ? implicitWidth : 120
            frame: root
            main: true
            iconName: "forward"
            iconAfterText: true
            text: "次の問題"
            onClicked: root.screen.onShuffle()
        }
    ]

    Item {
        id: table

        objectName: "dragdrop_group"
        anchors.fill: parent

        NoKeywordNotice { visible: root.rows === 0 }

        Repeater {
            model: root.rows

            DDdescription {
                required property int index
                readonly property rect slot: root.slot(root.descColumn, index)

                objectName: "description" + index
                x: slot.x
                y: slot.y
                width: slot.width
                height: slot.height
                label: root.screen.descriptions[index]
                fontSize: root.fontSize
                aimedAt: root.aimedRow === index
            }
        }
        Repeater {
            model: root.rows

            KeywordTile {
                required property int index
                readonly property rect slot: root.slot(root.wordColumn, index)

                objectName: "guide" + index
                x: slot.x
                y: slot.y
                width: slot.width
                height: slot.height
                // The tile's grey at 60 %, mixed beforehand to spare the blending.
                color: Qt.tint(Theme.ground, "#99444444")
                border.color: color
                elevation: 0
                label: root.screen.keywords[index]
                fontSize: root.fontSize
            }
        }
        Repeater {
            model: root.rows

            DDkeyword {
                required property int index
                readonly property int place: root.screen.places[index]

                objectName: "keyword" + index
                slot: place < 0 ? root.slot(root.wordColumn, index) : root.slot(root.descColumn, place)
                correct: root.screen.solved[index]
                wrong: place >= 0 && !correct
                cleared: root.screen.cleared[index]
                label: root.screen.keywords[index] + (correct ? "\n\n" + root.screen.descriptions[place] : "")
                fontSize: root.fontSize
                onDragStarted: root.screen.onKwStartDrag(index)
                onDragged: pointerPosition => root.aimedRow = root.rowAt(pointerPosition)
                onLiftedChanged: root.aimedRow = -1
                onDropped: (centre, pointerPosition) => root.screen.onKwStopDrag(index, root.rowAt(pointerPosition))
            }
        }
    }
}
