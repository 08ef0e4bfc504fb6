import QtQuick
import QtQuick.Shapes
import Kalvo.Stage

// The picture shown at launch. It keeps its proportions and covers its whole area.
Item {
    id: root

    clip: true

    Rectangle {
        anchors.centerIn: parent
        width: 1024
        height: 768
        scale: Math.max(root.width / width, root.height / height)
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.primary }
            GradientStop { position: 1; color: Theme.primaryDark }
        }

        Shape {
            anchors.fill: parent

            ShapePath {
                strokeColor: Qt.alpha(Theme.primaryLight, 0.6)
                strokeWidth: 3
                fillColor: "transparent"
                joinStyle: ShapePath.RoundJoin

                PathSvg {
                    path: "M0 560H170L230 500H300 M0 610H330L380 560H470 M0 660H420L470 710H620"
                        + " M1024 200H860L800 260H740 M1024 150H700L650 200H560 M1024 100H610L560 50H420"
                }
            }
        }
        Repeater {
            model: [Qt.point(300, 500), Qt.point(470, 560), Qt.point(620, 710),
                    Qt.point(740, 260), Qt.point(560, 200), Qt.point(420, 50)]

            Rectangle {
                required property point modelData

                x: modelData.x - radius
                y: modelData.y - radius
                width: 16
                height: 16
                radius: 8
                color: Theme.primaryLight
            }
        }
        Column {
            anchors.centerIn: parent
            spacing: Theme.gapLarge

            Logo {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 96
            }
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "工事担任者 eラーニング"
                color: Theme.textMutedOnPrimary
                font.pixelSize: Theme.fontHeading
                font.letterSpacing: 3
            }
        }
    }
}
