import QtQuick
import QtQuick.Shapes
import Kalvo.Stage

// The little robot that offers mini explanations. Drawn on a grid of 80 by 96 and scaled to its width.
Item {
    id: root

    property bool pressed: false
    property string text: "ミニ解説"

    component Piece: ShapePath {
        property alias outline: svg.path

        strokeColor: Theme.primary
        strokeWidth: 2
        fillColor: Theme.accent
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin

        PathSvg { id: svg }
    }

    function rounded(x: real, y: real, w: real, h: real, r: real): string {
        const arc = (dx, dy) => `a${r} ${r} 0 0 1 ${dx} ${dy}`;
        return `M${x + r} ${y}h${w - 2 * r}${arc(r, r)}v${h - 2 * r}${arc(-r, r)}h${2 * r - w}${arc(-r, -r)}v${2 * r - h}${arc(r, -r)}Z`;
    }

    implicitWidth: 80
    implicitHeight: width * 1.2

    Shape {
        anchors.centerIn: parent
        width: 80
        height: 96
        scale: root.width / width * (root.pressed ? 1.08 : 1)

        Behavior on scale { NumberAnimation { duration: Theme.quickMs } }

        Piece { outline: "M40 10V20"; strokeWidth: 3; strokeColor: Theme.primaryLight }
        Piece { outline: root.rounded(35, 2, 10, 10, 5) }
        Piece { outline: root.rounded(7, 32, 66, 14, 5) }
        Piece { outline: root.rounded(24, 56, 32, 24, 9); fillColor: Theme.primarySoft }
        Piece { outline: root.rounded(13, 19, 54, 40, 15); fillColor: Theme.surface }
        Piece { outline: root.rounded(20, 26, 40, 26, 10); fillColor: Theme.primaryDark }
        Piece {
            outline: root.pressed ? "M29 37H33 M47 37H51" : "M31 34V38 M49 34V38"
            strokeColor: "#8fe3ff"
            strokeWidth: root.pressed ? 3 : 6
            fillColor: "transparent"
        }
        Piece { outline: "M35 44Q40 49 45 44"; strokeColor: "#8fe3ff"; fillColor: "transparent" }
        Piece { outline: root.rounded(37, 63, 6, 6, 3); strokeWidth: -1 }
        Piece { outline: root.rounded(1, 73, 78, 22, 11); strokeColor: Theme.surface }

        AppText {
            y: 84 - height / 2
            width: parent.width
            text: root.text
            font.pixelSize: Theme.fontSmall
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
