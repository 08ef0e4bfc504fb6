pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Kalvo.Simulators
import Kalvo.Stage

// The one network of all scenarios, with whatever the storyboard has on the current frame.
DesignStage {
    id: root

    required property NetworkSimulator screen
    readonly property ScenarioRunner runner: screen.runner
    readonly property Storyboard storyboard: runner.storyboard
    readonly property bool started: runner.started
    readonly property int currentFrame: runner.currentFrame
    readonly property int closeUpIndex: storyboard.closeUpAt(currentFrame)
    readonly property var closeUp: storyboard.closeUps[closeUpIndex] ?? storyboard.closeUps[0]
    // Runs from 1 to 0 after each tick, so that things glide from one frame to the next.
    property real lag: 0

    component Subnet: Rectangle {
        property alias address: caption.text

        radius: Theme.radius
        color: Theme.ground

        AppText {
            id: caption

            x: 8
            y: 6
            color: Theme.textMuted
            font.pixelSize: Theme.fontCaption
        }
    }

    objectName: "network"
    width: 828
    height: 372
    onCurrentFrameChanged: glide.restart()

    NumberAnimation { id: glide; target: root; property: "lag"; from: 1; to: 0; duration: 1000 / 12 }

    Subnet { width: 232; height: 372; address: "192.0.2.0/25" }
    Subnet { x: 238; width: 140; height: 110; address: "192.0.2.128/25" }
    Subnet { x: 384; width: 140; height: 110; address: "198.51.100.0/24" }
    Subnet { x: 540; width: 288; height: 184; address: "203.0.113.0/25" }
    Subnet { x: 540; y: 188; width: 288; height: 184; address: "203.0.113.128/25" }

    Shape {
        anchors.fill: parent

        ShapePath {
            strokeColor: Theme.lineStrong
            strokeWidth: 2
            fillColor: "transparent"

            PathMultiline { paths: root.screen.wires }
        }
    }
    Shape {
        objectName: "connection"
        anchors.fill: parent
        visible: root.storyboard.isConnectedAt(root.currentFrame)

        ShapePath {
            strokeColor: Theme.accent
            strokeWidth: 7
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin

            PathPolyline { path: root.storyboard.connection }
        }
    }

    Repeater {
        model: root.screen.devices

        DeviceTile {
            required property var modelData

            device: modelData
            enabled: device.pcNumber > 0 && root.screen.pcsTakePresses
            offered: enabled && root.screen.mailShown
            chosen: root.screen.mailShown && device.pcNumber > 0 && device.mail === root.screen.destination
            watched: root.closeUp.device === device.name
            onClicked: root.screen.choosePc(device.pcNumber)
        }
    }

    CloseUpPanel {
        x: 242
        y: 204
        width: 278
        height: 164
        closeUp: root.closeUp
        frame: root.currentFrame - root.lag
    }

    Repeater {
        model: root.started ? root.storyboard.trips : []

        PacketTrain {
            required property var modelData

            trip: modelData
            visible: root.currentFrame >= trip.first && root.currentFrame <= trip.until
            frame: visible ? root.currentFrame - root.lag : 0
        }
    }
}
