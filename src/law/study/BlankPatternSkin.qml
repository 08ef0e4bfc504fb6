pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Law
import Kalvo.Stage

// The wording with its blanks, and the keyword tiles. A dragged tile stays where it is, while an
// image of it follows the pointer over both areas.
Item {
    id: root

    required property BlankPattern screen
    property LawDDkeyword dragged: null
    property point pointer
    readonly property int targetUnderPointer: dragged ? dropTargetAt(pointer) : -1

    function dropTargetAt(point: point): int {
        const area = areas.thumbview;
        return area.contains(area.mapFromItem(root, point))
            ? screen.dropTargetAt(area.contentItem.mapFromItem(root, point)) : -1;
    }

    function drop() {
        const tile = dragged?.number ?? -1, target = targetUnderPointer;
        dragged = null;
        screen.dragDropHandler(tile, target);
    }

    Component {
        id: keywordTile

        LawDDkeyword {
            id: tile

            required property var modelData

            objectName: "keyword" + number
            x: modelData.place.x
            y: modelData.place.y
            width: Math.min(root.screen.tileSize.width, modelData.placed ? Infinity : areas.tileRoom - 2 * x)
            height: root.screen.tileSize.height
            opacity: root.dragged === tile ? Theme.disabledOpacity : 1
            font: root.screen.tileFont
            number: modelData.number
            label: modelData.label
            marked: modelData.marked
            correct: modelData.correct

            MouseArea {
                anchors.fill: parent
                // The tiles' pitch leaves room for a full touch target.
                anchors.margins: -4
                preventStealing: true
                onPressed: mouse => {
                    root.pointer = mapToItem(root, mouse.x, mouse.y);
                    dragImage.grip = mapToItem(tile, mouse.x, mouse.y);
                    root.dragged = tile;
                }
                onPositionChanged: mouse => root.pointer = mapToItem(root, mouse.x, mouse.y)
                onReleased: root.drop()
                onCanceled: root.dragged = null
            }
        }
    }

    WorkAreas {
        id: areas

        anchors.fill: parent
        pattern: root.screen
        hint: root.screen.dropTargets.length > 0 ? "語句を空欄へドラッグします。" : "この条文に空欄はありません。"
        questionSize: root.screen.wordingSize
        answerHeight: root.screen.answerHeight

        baseQues: [
            Repeater {
                model: root.screen.pieces

                AppText {
                    required property var modelData

                    objectName: "wording"
                    x: modelData.origin.x
                    y: modelData.origin.y - baselineOffset
                    text: modelData.text
                    font: root.screen.wordingFont
                    color: "black"
                    wrapMode: Text.NoWrap
                }
            },
            Repeater {
                model: root.screen.dropTargets

                BlankBox {
                    required property int index
                    required property rect modelData

                    objectName: "dropTarget" + index
                    x: modelData.x
                    y: modelData.y
                    width: modelData.width
                    height: modelData.height
                    number: index + 1
                    aimedAt: root.targetUnderPointer === index
                }
            },
            Repeater {
                model: root.screen.placedTiles
                delegate: keywordTile
            }
        ]

        baseElemAns: Repeater {
            model: root.screen.homeTiles
            delegate: keywordTile
        }
    }

    LawDDkeyword {
        id: dragImage

        property point grip

        objectName: "dragImage"
        x: root.pointer.x - grip.x
        y: root.pointer.y - grip.y
        width: root.screen.tileSize.width
        height: root.screen.tileSize.height
        visible: root.dragged !== null
        scale: 1.06
        elevation: 7
        font: root.screen.tileFont
        label: root.dragged?.label ?? ""
    }

    Connections {
        function onBlankAdded(dropTarget: rect) { areas.revealDownTo(dropTarget.bottom + Theme.touchTarget); }

        target: root.screen
    }
}
