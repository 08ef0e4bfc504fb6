import QtQuick
import QtQuick.Shapes
import Kalvo.Stage

// A line icon by name, drawn on a grid of 24.
Item {
    id: root

    property string name
    property color color: Theme.primary
    property real size: 24
    property real weight: 2

    implicitWidth: size
    implicitHeight: size

    Shape {
        width: 24
        height: 24
        anchors.centerIn: parent
        scale: root.size / 24

        ShapePath {
            strokeColor: root.color
            strokeWidth: root.weight
            fillColor: IconPaths.solid.includes(root.name) ? root.color : "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin

            PathSvg { path: IconPaths.byName[root.name] ?? "" }
        }
    }
}
