import QtQuick
import QtQuick.Layouts
import Kalvo.Core
import Kalvo.Stage

// A row of a MyObjFlattenedList, named "row_" and its node's id. A tap selects it and opens or
// closes it; the list's user adds its own onClicked.
ListRow {
    id: root

    required property MyObjFlattenedList tree
    required property int index
    required property string nodeId
    required property string name
    required property int depth
    required property bool expandable
    required property bool open
    property color selectedColor: "#ff2299"
    property color hoveredColor: "#99ddff"

    objectName: "row_" + nodeId
    width: ListView.view.width
    leftPadding: Theme.gap + Math.max(0, depth - 1) * Theme.gapLarge
    text: name
    highlighted: ListView.isCurrentItem
    highlightColor: Theme.ground
    hoverEnabled: true
    onClicked: {
        ListView.view.currentIndex = index;
        tree.toggleRow(index);
    }

    contentItem: RowLayout {
        spacing: Theme.gapSmall * 1.5

        ArrowButtonSkin {
            objectName: "btn"
            visible: root.expandable
            selected: root.open
            scale: 1.4
        }
        Item {
            objectName: "dot"
            visible: !root.expandable
            implicitWidth: 14

            Rectangle {
                anchors.centerIn: parent
                width: 6
                height: 6
                radius: 3
                color: Theme.primaryLight
            }
        }
        Icon {
            visible: root.iconName !== ""
            name: root.iconName
            size: 22
            color: Theme.primaryLight
        }
        AppText {
            id: label

            Layout.fillWidth: true
            leftPadding: Theme.gapSmall
            text: root.text
            font { family: root.font.family; pixelSize: root.font.pixelSize; bold: root.font.bold || root.highlighted }
            color: root.ink

            // The colours are loud, so they lie behind the words only.
            Rectangle {
                objectName: "fill"
                z: -1
                x: -2
                y: -Theme.gapSmall
                width: label.contentWidth + 20
                height: label.height + 2 * Theme.gapSmall
                radius: Theme.radius
                visible: root.highlighted || root.hovered
                color: root.highlighted ? root.selectedColor : root.hoveredColor
            }
        }
    }
}
