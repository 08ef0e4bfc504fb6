import QtQuick
import QtQuick.Shapes
import Kalvo.Stage

// A turning ring over a caption. It moves only while it is visible.
Column {
    id: root

    property string text: "読み込み中…"
    property color color: Theme.primary

    spacing: Theme.gapSmall * 1.5

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 44
        height: 44
        radius: 22
        color: "transparent"
        border.color: Qt.alpha(root.color, 0.2)
        border.width: 5

        Shape {
            anchors.fill: parent

            NumberAnimation on rotation {
                from: 0
                to: 360
                duration: 1000
                loops: Animation.Infinite
                running: root.visible
            }

            ShapePath {
                strokeColor: root.color
                strokeWidth: 5
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap

                PathAngleArc { centerX: 22; centerY: 22; radiusX: 19.5; radiusY: 19.5; sweepAngle: 100 }
            }
        }
    }
    AppText {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: text !== ""
        text: root.text
        color: root.color
        font.pixelSize: Theme.fontSmall
    }
}
