pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Kalvo.Stage

// The little robot that offers mini explanations. Drawn on a grid of 80 by 96 and scaled to its width.
Item {
    id: root

    property bool pressed: false
    property string text: "ミニ解説"

    component Part: Rectangle {
        color: Theme.surface
        border.color: Theme.primary
        border.width: 2
        antialiasing: true
    }

    implicitWidth: 80
    implicitHeight: width * 1.2

    Item {
        anchors.centerIn: parent
        width: 80
        height: 96
        scale: root.width / width * (root.pressed ? 1.08 : 1)

        Behavior on scale { NumberAnimation { duration: Theme.quickMs } }

        Part { x: 38.5; y: 10; width: 3; height: 10 }
        Part { x: 34; y: 1; width: 12; height: 12; radius: 6; color: Theme.accent }
        Part { x: 6; y: 31; width: 68; height: 16; radius: 5; color: Theme.accent }
        Part { x: 23; y: 56; width: 34; height: 24; radius: 9; color: Theme.primarySoft }
        Part { x: 12; y: 18; width: 56; height: 42; radius: 16 }
        Part { x: 19; y: 25; width: 42; height: 28; radius: 11; color: Theme.primaryDark }

        Repeater {
            model: [28, 46]

            Rectangle {
                required property int modelData

                x: modelData
                y: 36 - height / 2
                width: 6
                height: root.pressed ? 3 : 9
                radius: 3
                color: "#8fe3ff"
                antialiasing: true
            }
        }
        Shape {
            ShapePath {
                strokeColor: "#8fe3ff"
                strokeWidth: 2
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap

                PathSvg { path: "M35 44Q40 49 45 44" }
            }
        }
        Part { x: 37; y: 63; width: 6; height: 6; radius: 3; color: Theme.accent; border.width: 0 }
        Part {
            y: 72
            width: 80
            height: 23
            radius: height / 2
            color: Theme.accent
            border.color: Theme.surface

            AppText {
                anchors.centerIn: parent
                text: root.text
                font.pixelSize: Theme.fontSmall
                font.bold: true
            }
        }
    }
}
