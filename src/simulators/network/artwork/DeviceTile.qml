import QtQuick
import QtQuick.Templates as T
import Kalvo.Simulators
import Kalvo.Stage

// A PC or server as a card with its addresses, or a router as a disc.
T.AbstractButton {
    id: root

    required property var device
    // The learner is asked to pick one of these; this one was picked; the close-up looks into it.
    required property bool offered
    required property bool chosen
    required property bool watched
    readonly property bool isRouter: device.icon === "router"

    objectName: device.name
    x: device.centre.x - width / 2
    y: device.centre.y - height / 2
    width: isRouter ? 44 : ["sv1", "sv2"].includes(device.name) ? 132 : 158
    height: isRouter ? 44 : device.centre.x < 200 ? 62 : 52
    focusPolicy: Qt.TabFocus

    background: RoundedPlate {
        radius: root.isRouter ? 22 : Theme.radiusSmall
        color: root.down || root.chosen ? Theme.accentSoft : root.watched ? Theme.primarySoft : Theme.surface
        lineColor: root.offered || root.chosen ? Theme.accentDark : root.watched ? Theme.primary : Theme.lineStrong
        lineWidth: root.offered || root.chosen || root.watched || root.visualFocus ? 2 : 1
    }

    Icon {
        x: root.isRouter ? 8 : 5
        anchors.verticalCenter: parent.verticalCenter
        name: root.device.icon
        size: 28
        weight: 1.6
    }
    Column {
        x: root.isRouter ? (root.width - width) / 2 : 37
        y: root.isRouter ? root.height + 3 : (root.height - height) / 2
        spacing: 1

        AppText {
            text: root.device.title + (root.chosen ? "（宛先）" : "")
            color: Theme.primary
            font.pixelSize: Theme.fontSmall
            font.bold: true
        }
        AppText {
            objectName: "ip"
            visible: text !== ""
            text: root.device.ip
            font.pixelSize: 13
        }
        AppText {
            objectName: "mail"
            visible: text !== ""
            text: root.device.mail
            font.pixelSize: 13
        }
    }
}
