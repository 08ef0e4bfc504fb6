import QtQuick
import Kalvo.Stage

// The grey button: five rounded layers under the label.
DdButton {
    id: root

    property real cornerRadius: 2
    property color chromeColor: "transparent"
    readonly property bool over: hovered && !down

    component Layer: Rectangle {
        id: layer

        property color from
        property color to
        property color tint

        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Qt.tint(layer.from, layer.tint), layer.from.a) }
            GradientStop { position: 1; color: Qt.alpha(Qt.tint(layer.to, layer.tint), layer.to.a) }
        }
    }

    implicitWidth: Math.max(21, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(21, implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: 10
    verticalPadding: 2
    font.pixelSize: 22
    hoverEnabled: true
    opacity: enabled ? 1 : 0.5

    background: Item {
        Layer {
            objectName: "shadow"
            anchors.margins: -1
            radius: root.cornerRadius
            tint: root.chromeColor
            from: root.down ? "#00ffffff" : "#03000000"
            to: root.down ? "#80ffffff" : "#22000000"
        }
        Layer {
            objectName: "fill"
            radius: root.cornerRadius
            tint: root.chromeColor
            from: root.down ? "#999999" : root.over ? "#666666" : "#f4f4f4"
            to: root.down || root.over ? "#999999" : "#d2d2d2"
        }
        Layer {
            objectName: "lowlight"
            radius: root.cornerRadius
            tint: root.chromeColor
            from: "#00000000"
            to: "#10000000"
        }
        Layer {
            objectName: "highlight"
            radius: root.cornerRadius
            tint: root.chromeColor
            from: Qt.alpha("#ffffff", root.down ? 0 : root.over ? 0.2 : 0.33)
            to: "#00ffffff"
        }
        Rectangle {
            objectName: "border"
            anchors.fill: parent
            radius: root.cornerRadius
            color: "transparent"
            border.color: Qt.alpha(Qt.tint("#555555", root.chromeColor), root.down ? 0.5 : 0.75)
        }
    }
}
