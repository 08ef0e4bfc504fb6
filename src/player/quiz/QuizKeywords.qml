pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Player
import Kalvo.Stage

// The quiz's keyword tiles. One that is lifted or joined leaves a faded copy behind.
Scroller {
    id: root

    required property DDQuiz3 quiz
    required property real rowHeight
    required property real spacing
    required property int fontSize
    readonly property real tileWidth: width - 12
    // Where the lifted tile was taken hold of.
    property point grip

    signal pointerMoved(point position)
    signal released

    contentHeight: cells.height + 2
    interactive: contentHeight > height

    Column {
        id: cells

        objectName: "word_group"
        spacing: root.spacing

        Repeater {
            model: root.quiz.keywords

            KeywordTile {
                id: tile

                required property string modelData
                required property int index
                readonly property bool isJoined: Array.from(root.quiz.joined).includes(index)

                objectName: `word_${index}`
                width: root.tileWidth
                height: root.rowHeight
                label: modelData
                fontSize: root.fontSize
                elevation: opacity < 1 ? 0 : 2
                opacity: isJoined || index === root.quiz.lifted ? 0.6 : 1

                MouseArea {
                    anchors.fill: parent
                    enabled: !tile.isJoined
                    onPressed: mouse => {
                        preventStealing = false;
                        root.grip = Qt.point(mouse.x, mouse.y);
                        root.pointerMoved(mapToItem(root, mouse.x, mouse.y));
                        root.quiz.lift(tile.index);
                    }
                    onPositionChanged: mouse => {
                        // A move straight up or down is left to the list, which scrolls.
                        if (Math.abs(mouse.x - root.grip.x) > Math.abs(mouse.y - root.grip.y) / 3 + 2)
                            preventStealing = true;
                        root.pointerMoved(mapToItem(root, mouse.x, mouse.y));
                    }
                    onReleased: root.released()
                    onCanceled: root.quiz.drop(-1)
                }
            }
        }
    }
}
