import QtQuick
import QtQuick.Layouts
import Kalvo.Simulators
import Kalvo.Stage

Rectangle {
    id: root

    required property NetworkSimulator screen
    readonly property ScenarioRunner runner: screen.runner
    // A low window has the two panels beside the network instead of below it.
    readonly property bool compact: height < 560
    // A narrow one has them one above the other.
    readonly property bool stacked: compact || (width < 940 && height > width)
    readonly property int gap: compact ? 6 : 12

    objectName: "swfArea"
    color: Theme.ground

    AppHeader {
        id: header

        width: parent.width
        height: root.compact ? 48 : implicitHeight
        title: "ネットワークシミュレーター"
        iconName: "network"

        CloseButton {
            objectName: "bClose"
            implicitHeight: root.compact ? 40 : Theme.touchTarget
            onClicked: root.screen.close()
        }
    }

    Item {
        id: body

        anchors { top: header.bottom; bottom: footer.top; left: parent.left; right: parent.right; margins: root.gap }

        Card {
            x: root.compact ? panels.width + root.gap : 0
            width: body.width - x
            height: root.compact ? body.height : panels.y - root.gap

            Item {
                anchors.fill: parent
                anchors.margins: root.compact ? 3 : Theme.gapSmall

                NetworkDiagram { screen: root.screen }
            }
        }

        GridLayout {
            id: panels

            y: body.height - height
            width: root.compact ? 228 : body.width
            height: root.compact ? body.height : root.stacked ? 2 * 156 + root.gap : 156
            columns: root.stacked ? 1 : 2
            rowSpacing: root.gap
            columnSpacing: root.gap

            ClientPanel {
                Layout.preferredWidth: root.stacked ? panels.width : 300
                Layout.preferredHeight: root.compact ? 106 : 156
                screen: root.screen
                compact: root.compact
            }
            IpDataPicture {
                Layout.fillWidth: true
                Layout.fillHeight: true
                ipdata: root.runner.ipdata
                compact: root.compact
            }
        }
    }

    FlowBar {
        id: footer

        anchors { bottom: parent.bottom; left: parent.left; right: parent.right; margins: root.gap }
        height: root.compact ? Theme.touchTarget : 60
        screen: root.screen
        compact: root.compact
    }
}
