import QtQuick
import Kalvo.Simulators
import Kalvo.Stage

// A look into the device that is at work: its table, the data it handles, or what has arrived.
RoundedPlate {
    id: root

    required property var closeUp
    required property real frame
    readonly property bool isResult: closeUp.kind === "page" || closeUp.kind === "mail"

    objectName: isResult ? "result_m" : "closeUp"
    radius: Theme.radius
    color: Theme.surface
    lineColor: title.color
    lineWidth: 1.5

    AppText {
        id: title

        objectName: "closeUpTitle"
        x: 12
        y: 10
        text: root.closeUp.title
        color: root.isResult ? Theme.right : Theme.primary
        font.pixelSize: Theme.fontSmall
        font.bold: true
    }
    Item {
        anchors.fill: parent
        anchors.margins: 8
        anchors.topMargin: 32

        CloseUpRows {
            anchors.fill: parent
            rows: page.visible ? [] : root.closeUp.rows
            hasHeadings: root.closeUp.kind === "table"
            picked: root.closeUp.pickedRow(Math.ceil(root.frame))
        }
        SplitPicture {
            readonly property real progress: Math.max(0, Math.min((root.frame - root.closeUp.first - 4) / 14, 1))

            anchors.fill: parent
            visible: root.closeUp.kind === "split" || root.closeUp.kind === "join"
            apart: root.closeUp.kind === "split" ? progress : 1 - progress
        }
        PagePicture {
            id: page

            anchors.fill: parent
            visible: root.closeUp.kind === "page"
            url: root.closeUp.rows[0]?.[0] ?? ""
            heading: root.closeUp.rows[0]?.[1] ?? ""
        }
    }
}
