import QtQuick
import QtQuick.Shapes
import Kalvo.Stage

// A line in its series' look: the learner's own are solid, the two plans dashed.
Shape {
    id: root

    required property int series
    property alias points: polyline.path
    readonly property color color: [Theme.primary, Theme.lineStrong, Theme.right, Theme.accentDark][series]
    readonly property bool isPlan: series % 2 === 1

    z: isPlan ? 0 : 1

    ShapePath {
        strokeColor: root.color
        strokeWidth: [3, 1.5, 1.8, 1.5][root.series]
        strokeStyle: root.isPlan ? ShapePath.DashLine : ShapePath.SolidLine
        dashPattern: root.series === 1 ? [5, 3] : [1.5, 2.5]
        fillColor: "transparent"
        joinStyle: ShapePath.RoundJoin

        PathPolyline { id: polyline }
    }
}
