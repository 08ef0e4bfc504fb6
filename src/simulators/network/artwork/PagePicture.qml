import QtQuick
import Kalvo.Stage

// A small browser window that shows the page which has arrived.
Rectangle {
    id: root

    required property string url
    required property string heading

    radius: Theme.radiusSmall
    color: Theme.sunken

    Rectangle {
        x: 5
        y: 5
        width: root.width - 10
        height: 22
        radius: 11

        AppText {
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            text: root.url
            font.pixelSize: 13
        }
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        anchors.topMargin: 32

        Rectangle {
            x: 12
            y: 12
            width: 66
            height: 66
            radius: Theme.radiusSmall
            color: Theme.primarySoft

            Icon { anchors.centerIn: parent; name: "home"; size: 40 }
        }
        Column {
            x: 92
            y: 14
            spacing: 8

            AppText { text: root.heading; color: Theme.primary; font.bold: true }
            Repeater {
                model: [148, 148, 96]

                Rectangle {
                    required property int modelData

                    width: modelData
                    height: 6
                    radius: 3
                    color: Theme.line
                }
            }
        }
    }
}
