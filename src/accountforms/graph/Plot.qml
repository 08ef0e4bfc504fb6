pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.AccountForms
import Kalvo.Stage

// The chart's area with its grid, lines and data tip. The axis labels hang outside it.
Item {
    id: root

    required property LearningSchemeGraph graph
    readonly property size area: Qt.size(width, height)
    property var tip: ({})
    readonly property point tipPoint: tip.point ?? Qt.point(0, 0)

    component AxisLabel: AppText {
        color: Theme.textMuted
        font.pixelSize: Theme.fontCaption
    }

    Repeater {
        model: root.graph.shareTicks

        Rectangle {
            id: level

            required property var modelData

            y: (1 - modelData.place) * root.height
            width: root.width
            height: 1
            color: modelData.place === 0 ? Theme.lineStrong : Theme.sunken

            AxisLabel {
                x: -width - 6
                y: -height / 2
                text: level.modelData.label
            }
        }
    }

    Repeater {
        model: root.graph.dateTicks

        Rectangle {
            id: day

            required property var modelData

            x: modelData.place * root.width
            width: 1
            height: root.height
            color: Theme.sunken

            AxisLabel {
                x: -width / 2
                y: root.height + 8
                text: day.modelData.label
            }
        }
    }

    Repeater {
        model: root.graph.state === LearningSchemeGraph.Drawn ? root.graph.seriesNames.length : 0

        SeriesLine {
            required property int index

            anchors.fill: parent
            series: index
            points: root.graph.line(index, root.area)
        }
    }

    MouseArea {
        id: pointer

        function showTip(x: real, y: real) {
            root.tip = root.graph.dtFunc(mapToItem(root, x, y), root.area);
        }

        anchors.fill: parent
        anchors.margins: -12
        hoverEnabled: true
        onPressed: mouse => showTip(mouse.x, mouse.y)
        onPositionChanged: mouse => showTip(mouse.x, mouse.y)
    }

    Rectangle {
        z: 2
        x: root.tipPoint.x - radius
        y: root.tipPoint.y - radius
        width: 10
        height: 10
        radius: 5
        visible: root.tip.text !== undefined
        color: Theme.surface
        border.color: Theme.text
        border.width: 2

        Card {
            x: root.tipPoint.x > root.width - width ? -width - 4 : 14
            y: Math.max(-height, -root.tipPoint.y - 34)
            width: tipText.width + 2 * Theme.gapSmall
            height: tipText.height + Theme.gapSmall * 1.5
            radius: Theme.radiusSmall
            border.color: Theme.lineStrong

            AppText {
                id: tipText

                objectName: "dataTip"
                anchors.centerIn: parent
                text: root.tip.text ?? ""
                textFormat: Text.StyledText
                wrapMode: Text.NoWrap
                font.pixelSize: Theme.fontCaption
                lineHeight: 1.2
            }
        }
    }
}
