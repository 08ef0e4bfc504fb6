import QtQuick
import Kalvo.Activities
import Kalvo.Stage

// One of an item's movies, and to its right a column for the pane's controls, if it has any.
Item {
    id: root

    required property MovieSlot slot
    // Stands in place of a movie that the item does not have.
    property string absenceText
    readonly property bool low: height < 380
    default property alias controls: controlArea.data

    MoviePane {
        id: pane

        objectName: "targetQues"
        x: controlArea.visible ? 0 : (root.width - width) / 2
        width: root.width - controlArea.width - Theme.gapSmall
        height: root.height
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

        anchors.right: parent.right
        visible: children.length > 0
        width: root.width < 480 ? 120 : 160
        height: root.height
        radius: Theme.radius
        color: Theme.ground
    }
}
