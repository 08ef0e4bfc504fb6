import QtQuick
import QtQuick.Shapes

// A rounded rectangle that stays clean when scaled, as a Rectangle's corners do not without a GPU.
Shape {
    id: root

    property real radius
    property alias color: outline.fillColor
    property alias lineColor: outline.strokeColor
    property alias lineWidth: outline.strokeWidth

    ShapePath {
        id: outline

        PathSvg {
            readonly property string turn: `A${root.radius} ${root.radius} 0 0 1`

            path: `M${root.radius} 0 H${root.width - root.radius} ${turn} ${root.width} ${root.radius}
                   V${root.height - root.radius} ${turn} ${root.width - root.radius} ${root.height}
                   H${root.radius} ${turn} 0 ${root.height - root.radius} V${root.radius} ${turn} ${root.radius} 0Z`
        }
    }
}
