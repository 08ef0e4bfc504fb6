import QtQuick
import Kalvo.Stage

// A tile that lifts, follows the pointer and settles at its resting place. The screen object
// decides what a drop means, and moves the tile by changing restX and restY.
Item {
    id: root

    property string text
    property real restX
    property real restY
    property bool draggable: true
    property color color: Theme.accentSoft
    property color borderColor: Theme.accentDark
    // Off for a tile that brings a face of its own as a child.
    property bool cardVisible: true
    property alias font: label.font
    property alias textColor: label.color
    readonly property bool lifted: pointer.pressed

    signal dragStarted
    signal dragged(point pointerPosition)
    // The tile's centre and the pointer at the release, in the parent's coordinates.
    signal dropped(point centre, point pointerPosition)
    // The release was lost; the tile goes back by itself.
    signal dragCancelled

    implicitWidth: label.implicitWidth + 2 * Theme.gap
    implicitHeight: Theme.touchTarget
    x: pointer.following ? pointer.wanted.x : restX
    y: pointer.following ? pointer.wanted.y : restY
    z: lifted ? 50 : settleX.running || settleY.running ? 49 : 0

    Behavior on x {
        enabled: pointer.settles
        NumberAnimation { id: settleX; duration: Theme.quickMs; easing.type: Easing.OutCubic }
    }
    Behavior on y {
        enabled: pointer.settles
        NumberAnimation { id: settleY; duration: Theme.quickMs; easing.type: Easing.OutCubic }
    }

    Card {
        anchors.fill: parent
        visible: root.cardVisible
        radius: Theme.radiusSmall
        color: root.color
        border.color: root.borderColor
        elevation: root.lifted ? 7 : 2
        scale: root.lifted ? 1.06 : 1

        Behavior on scale { NumberAnimation { duration: Theme.quickMs } }

        AppText {
            id: label

            anchors.fill: parent
            anchors.margins: 4
            text: root.text
            fontSizeMode: Text.Fit
            minimumPixelSize: 9
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    MouseArea {
        id: pointer

        property point grip
        property point wanted
        property bool following: false
        property bool settles: false

        function letGo() {
            settles = true;
            following = false;
        }

        anchors.fill: parent
        enabled: root.draggable
        preventStealing: true
        onPressed: mouse => {
            grip = Qt.point(mouse.x, mouse.y);
            wanted = Qt.point(root.x, root.y);
            settles = false;
            following = true;
            root.dragStarted();
        }
        onPositionChanged: mouse => {
            const position = mapToItem(root.parent, mouse.x, mouse.y);
            wanted = Qt.point(position.x - grip.x, position.y - grip.y);
            root.dragged(position);
        }
        onReleased: mouse => {
            root.dropped(Qt.point(root.x + root.width / 2, root.y + root.height / 2),
                         mapToItem(root.parent, mouse.x, mouse.y));
            letGo();
        }
        onCanceled: {
            root.dragCancelled();
            letGo();
        }
    }
}
