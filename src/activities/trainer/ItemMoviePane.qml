import QtQuick
import Kalvo.Activities
import Kalvo.Stage

// One of an item's movies, and the pane's controls, if it has any: to its right, or below it where
// the pane is narrow.
Item {
    id: root

    required property MovieSlot slot
    // Stands in place of a movie that the item does not have.
    property string absenceText
    readonly property bool stacked: width < 480 && height > width
    readonly property bool low: controlArea.height < 380
    default property alias controls: controlArea.data

    MoviePane {
        id: pane

        objectName: "targetQues"
        x: controlArea.visible || root.stacked ? 0 : (root.width - width) / 2
        width: root.stacked ? root.width : root.width - controlArea.width - Theme.gapSmall
        height: root.stacked && controlArea.visible ? controlArea.y - Theme.gapSmall : root.height
        slot: root.slot
        leastMovieWidth: 600
    }
    LoadingIndicator {
        anchors.centerIn: pane
        visible: root.slot.movie === null && root.absenceText === ""
    }
    AppText {
        anchors.centerIn: pane
        text: root.absenceText
        color: Theme.textMuted
    }
    Rectangle {
        id: controlArea

        anchors { right: parent.right; bottom: parent.bottom }
        visible: children.length > 0
        width: root.stacked ? root.width : 160
        height: root.stacked ? 210 : root.height
        radius: Theme.radius
        color: Theme.ground
    }
}
