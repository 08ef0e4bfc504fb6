pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Core
import Kalvo.Stage

// The course menu's list: a tree's rows on a raised panel.
Card {
    id: root

    required property MyObjFlattenedList tree

    signal rowTapped(int row)

    implicitWidth: 200
    opacity: enabled ? 1 : 0.5

    AppListView {
        anchors.fill: parent
        anchors.margins: Theme.gapSmall
        model: root.tree

        delegate: MyObjRenderer {
            tree: root.tree
            iconName: nodeId.startsWith("manifest_") ? "folder" : ""
            font.bold: depth === 1 && expandable
            onClicked: root.rowTapped(index)
        }
    }
}
