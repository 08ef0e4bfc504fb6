pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Activities
import Kalvo.Stage

ActivityFrame {
    id: root

    required property LetterPuzzle screen

    readonly property int count: screen.letters.length
    readonly property int columns: Math.max(1, Math.min(count, screen.columns))
    readonly property int rows: Math.max(1, Math.ceil(count / columns))
    readonly property int gap: Theme.gapSmall
    // Cells are 75 wide unless the window or a long keyword leaves no room for that.
    readonly property int cell: Math.max(1, Math.min(75, (grids.width - gap) / columns - gap,
                                                     (grids.height / 2 - gap) / rows - gap))
    readonly property int pitch: cell + gap
    property int aimedSlot: -1

    // The top left corner of a cell of the upper grid (0), the slots', or the lower (1), the tiles'.
    function corner(grid: int, index: int): point {
        const spare = Math.min(4 * gap, (grids.height - 2 * rows * pitch) / 3);
        const top = grids.height / 2 + (grid === 0 ? -spare / 2 - rows * pitch : spare / 2) + gap / 2;
        return Qt.point(Math.round((grids.width - columns * pitch + gap) / 2) + index % columns * pitch,
                        Math.round(top) + Math.floor(index / columns) * pitch);
    }
    function slotAt(position: point): int {
        const first = corner(0, 0);
        const column = Math.floor((position.x - first.x + gap / 2) / pitch);
        const row = Math.floor((position.y - first.y + gap / 2) / pitch);
        return column >= 0 && column < columns && row >= 0 ? row * columns + column : -1;
    }

    title: "キーワードパズル"
    iconName: "puzzle"
    hint: compact ? "" : "文字を枠へドラッグして、キーワードを作りましょう。"
    closeButton.onClicked: screen.close()

    actions: [
        QuizButton {
            objectName: "btn_restart"
            frame: root
            enabled: root.screen.hasKeywords
            iconName: root.width < 700 ? "" : "reload"
            text: "やり直す"
            font.pixelSize: 18
            onClicked: root.screen.btn_restart_clickHandler()
        },
        QuizButton {
            objectName: "btn_correct"
            frame: root
            enabled: root.screen.hasKeywords
            iconName: root.width < 700 ? "" : "bulb"
            text: "答えを見る"
            font.pixelSize: 18
            onClicked: root.screen.btn_correct_clickHandler()
        },
        QuizButton {
            objectName: "btn_next"
            frame: root
            main: true
            enabled: root.screen.hasKeywords
            iconName: root.width < 700 ? "" : "forward"
            iconAfterText: true
            text: "次の問題"
            font.pixelSize: 18
            onClicked: root.screen.btn_next_clickHandler()
        }
    ]

    NoKeywordNotice { visible: !root.screen.hasKeywords }

    KwPuzzleDescription {
        id: description

        objectName: "tileDescription"
        x: 20
        y: root.compact ? Theme.gapSmall : Theme.gap
        width: root.screen.descriptionSize.width
        height: root.screen.descriptionSize.height
        visible: root.screen.hasKeywords
        text: root.screen.description
    }

    Item {
        id: grids

        anchors.top: description.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        Repeater {
            model: root.count

            KwPuzzleOriginalKeyword {
                required property int index
                readonly property point corner: root.corner(0, index)

                objectName: "slot" + index
                x: corner.x
                y: corner.y
                width: root.cell
                height: root.cell
                number: index + 1
                letter: root.screen.letters[index] ?? ""
                filled: root.screen.slotFilled[index] ?? false
                aimedAt: root.aimedSlot === index
            }
        }
        Repeater {
            model: root.count

            DragTile {
                required property int index
                readonly property point corner: root.corner(1, index)

                objectName: "tile" + index
                restX: corner.x
                restY: corner.y
                width: root.cell
                height: root.cell
                visible: !root.screen.tileUsed[index]
                text: root.screen.tiles[index] ?? ""
                font.pixelSize: Math.max(1, root.cell * 0.52)
                font.bold: true
                onDragged: pointerPosition => root.aimedSlot = root.slotAt(pointerPosition)
                onLiftedChanged: root.aimedSlot = -1
                onDropped: (centre, pointerPosition) => root.screen.dragDropHandler(index, root.slotAt(pointerPosition))
            }
        }
    }
}
