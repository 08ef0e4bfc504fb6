import QtQuick
import Kalvo.Core

// The three bars that hide themselves: scene and play in the middle, activities at the bottom.
Item {
    id: root

    required property ControlBars bars

    visible: bars.controlsVisible

    Item {
        id: sceneBar

        objectName: "scenecontroller"
        y: (activityBar.y - height) / 2
        width: parent.width
        height: 108

        BarBase {
            bar: root.bars.scenecontroller

            Row {
                anchors.centerIn: parent
                spacing: 156

                TransportButton {
                    objectName: "prevBtn"
                    width: 54
                    iconName: "first"
                    onClicked: root.bars.scenecontroller.prev()
                }
                TransportButton {
                    objectName: "nextBtn"
                    width: 54
                    iconName: "last"
                    onClicked: root.bars.scenecontroller.next()
                }
            }
        }
    }

    Item {
        objectName: "playcontroller"
        anchors.fill: sceneBar

        BarBase {
            bar: root.bars.playcontroller

            TransportButton {
                objectName: "playBtn"
                anchors.centerIn: parent
                visible: !root.bars.playcontroller.playing
                iconName: "play"
                onClicked: root.bars.playcontroller.play()
            }
            TransportButton {
                objectName: "pauseBtn"
                anchors.centerIn: parent
                visible: root.bars.playcontroller.playing
                iconName: "pause"
                onClicked: root.bars.playcontroller.pause()
            }
        }
    }

    ActivityBar {
        id: activityBar

        objectName: "activitycontroller"
        y: parent.height - height - 20
        width: parent.width
        bar: root.bars.activitycontroller
    }
}
