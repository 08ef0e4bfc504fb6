import QtQuick
import QtQuick.Shapes
import Kalvo.Stage

// The mark, a K of lines that end in terminals, and the name beside it.
Row {
    id: root

    property real size: 32
    property color color: Theme.textOnPrimary

    spacing: size * 0.22

    Item {
        width: root.size
        height: root.size

        Shape {
            // Drawn large and scaled down, as an Icon is, for round curves.
            width: 48 * 4
            height: width
            scale: root.size / width
            transformOrigin: Item.TopLeft

            ShapePath {
                strokeColor: root.color
                strokeWidth: 5.5 * 4
                scale: Qt.size(4, 4)
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin

                PathSvg { path: "M9 6V42 M9 24H19L33 10 M19 24L33 38" }
            }
            ShapePath {
                strokeColor: "transparent"
                fillColor: Theme.accent
                scale: Qt.size(4, 4)

                PathSvg { path: "M29 8.5a6 6 0 1 0 12 0a6 6 0 1 0 -12 0Z M29 39.5a6 6 0 1 0 12 0a6 6 0 1 0 -12 0Z" }
            }
        }
    }
    AppText {
        anchors.verticalCenter: parent.verticalCenter
        text: "Kalvo"
        color: root.color
        font.pixelSize: root.size * 0.78
        font.bold: true
        font.letterSpacing: root.size * 0.03
    }
}
