pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Simulators
import Kalvo.Stage

// The packets of one trip, each where the storyboard has it.
Item {
    id: root

    required property var trip
    required property real frame

    Repeater {
        model: root.trip.labels

        RoundedPlate {
            id: packet

            required property int index
            required property string modelData
            readonly property point place: root.trip.positionAt(root.frame, index)

            objectName: "packet_" + modelData
            x: place.x - width / 2
            y: place.y - height / 2
            z: -index
            width: Math.max(26, label.width + 12)
            height: 26
            radius: Theme.radiusSmall
            color: ({ control: Theme.textMuted, data: Theme.primaryLight, content: Theme.right })[root.trip.tone]
            lineColor: Theme.surface
            lineWidth: 1.5

            AppText {
                id: label

                anchors.centerIn: parent
                text: packet.modelData
                color: Theme.textOnPrimary
                font.pixelSize: 13
                font.bold: true
            }
        }
    }
}
