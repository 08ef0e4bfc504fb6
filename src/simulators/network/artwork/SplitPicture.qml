pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Stage

// The data as one block, or drawn apart into three packets that each carry a header.
Item {
    id: root

    // From 0, whole, to 1.
    required property real apart

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 22
        spacing: 10 * root.apart

        Repeater {
            model: 3

            Row {
                id: piece

                required property int index

                Rectangle {
                    width: 26 * (piece.index === 0 ? 1 : root.apart)
                    height: 44
                    clip: true
                    color: Theme.primary

                    AppText {
                        anchors.centerIn: parent
                        text: "IP"
                        color: Theme.textOnPrimary
                        font.pixelSize: Theme.fontSmall
                    }
                }
                Rectangle {
                    width: 52
                    height: 44
                    color: Theme.accent

                    AppText {
                        anchors.centerIn: parent
                        text: piece.index + 1
                        font.bold: true
                    }
                }
            }
        }
    }
    AppText {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 86
        text: root.apart > 0.5 ? "どのパケットにもIPヘッダが付きます" : "ひとつながりのIPデータです"
        font.pixelSize: Theme.fontSmall
    }
}
