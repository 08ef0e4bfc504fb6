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
    hoverEnabled: true
    onClicked: {
        ListView.view.currentIndex = index;
        tree.toggleRow(index);
    }

    Rectangle {
        z: -0.5
        anchors.fill: parent
        visible: root.highlighted || root.hovered
        color: root.highlighted ? root.selectedColor : root.hoveredColor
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
                color: root.highlighted ? root.ink : Theme.primaryLight
            }
        }
        Icon {
            visible: root.iconName !== ""
            name: root.iconName
            size: 22
            color: root.highlighted ? root.ink : Theme.primaryLight
        }
        AppText {
            Layout.fillWidth: true
            text: root.text
            font: root.font
            color: root.ink
        }
    }
}
