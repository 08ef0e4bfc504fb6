import QtQuick
import Kalvo.Player
import Kalvo.Stage

// A keyword tile that fills the slot it rests in, and keeps its size while it is lifted.
DragTile {
    id: root

    required property rect slot
    property alias label: face.label
    property alias correct: face.correct
    property alias wrong: face.wrong
    property alias cleared: face.cleared
    property alias fontSize: face.fontSize

    restX: slot.x
    restY: slot.y
    cardVisible: false
    // The face's, which is the one drawn.
    borderColor: face.border.color

    Binding on width { when: !root.lifted; value: root.slot.width; restoreMode: Binding.RestoreNone }
    Binding on height { when: !root.lifted; value: root.slot.height; restoreMode: Binding.RestoreNone }

    KeywordTile {
        id: face

        anchors.fill: parent
        opacity: root.lifted ? 0.3 : 1
    }
    // The lifted tile lets the descriptions show through; this keeps its keyword readable.
    KeywordTile {
        anchors.centerIn: parent
        visible: root.lifted
        width: Math.min(root.width, (label.length + 3) * fontSize)
        height: Math.min(root.height, 50)
        label: root.lifted ? root.label : ""
        fontSize: root.fontSize
        elevation: 7
    }
}
