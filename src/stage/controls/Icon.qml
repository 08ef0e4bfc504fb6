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
    // A graphics card gets curves cut into lines by their size before scaling, so they are drawn large.
    readonly property int fineness: 8

    implicitWidth: size
    implicitHeight: size

    ClipGuard {
        anchors.fill: parent

        Shape {
            width: 24 * root.fineness
            height: width
            anchors.centerIn: parent
            scale: root.size / width

            ShapePath {
                strokeColor: root.color
                strokeWidth: root.weight * root.fineness
                scale: Qt.size(root.fineness, root.fineness)
                fillColor: IconPaths.solid.includes(root.name) ? root.color : "transparent"
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin

                PathSvg { path: IconPaths.byName[root.name] ?? "" }
            }
        }
    }
}
