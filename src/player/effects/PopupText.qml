pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Kalvo.Player
import Kalvo.Stage

// The rounded white box of a pop-up text, with its soft shadow.
Item {
    id: root

    required property EmphasisShape shape
    readonly property string outline: `M16 0H${width - 16}Q${width} 0 ${width} 16V${height - 16}Q${width} ${height} ${width - 16} ${height}H16Q0 ${height} 0 ${height - 16}V16Q0 0 16 0Z`

    width: shape.rect.width
    height: shape.rect.height
    transformOrigin: Item.TopLeft

    // Three layers, each a little wider, stand in for a blur.
    Repeater {
        model: [0, 4, 8]

        Shape {
            id: shadow

            required property int modelData

            x: 7
            y: 7

            ShapePath {
                strokeWidth: shadow.modelData || -1
                strokeColor: "#0f000000"
                fillColor: "#1c000000"

                PathSvg { path: root.outline }
            }
        }
    }
    Shape {
        ShapePath {
            strokeWidth: 4
            strokeColor: "#999999"
            fillColor: "#ffffff"

            PathSvg { path: root.outline }
        }
    }
    AppText {
        objectName: "popupText"
        x: 20
        y: root.shape.textY + 2
        // Set at its size on screen, since scaled bold letters run together.
        scale: 1 / root.scale
        transformOrigin: Item.TopLeft
        width: (root.width - 40) * root.scale
        height: (root.height - y - 4) * root.scale
        text: root.shape.text
        color: "#000000"
        font.pixelSize: Math.max(1, Math.floor(21 * root.scale))
        font.bold: true
        // More lines than the box was sized for are set smaller.
        fontSizeMode: Text.VerticalFit
        minimumPixelSize: 6
        lineHeight: 25 / 21
    }
}
