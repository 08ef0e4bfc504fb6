import QtQuick

// The rounded, outlined backdrop of tiles and descriptions. Its children take no pointer input.
Item {
    id: root

    enum Variant { GreyBlue, Black }

    property int variant: BackGroundRect.GreyBlue
    property real radius: 0
    property color fillColor: variant === BackGroundRect.Black ? "#000000" : "#aab6c2"
    property real fillAlpha: 1
    property color strokeColor: "#ffffff"
    property real strokeAlpha: 1
    property real weight: 1
    default property alias content: contentLayer.data

    implicitWidth: 400
    implicitHeight: 300

    data: [
        Rectangle {
            anchors.fill: parent
            radius: root.radius
            color: Qt.alpha(root.fillColor, root.fillAlpha)
            border.color: Qt.alpha(root.strokeColor, root.strokeAlpha)
            border.width: root.weight
        },
        Item {
            id: contentLayer

            anchors.fill: parent
            enabled: false
        }
    ]
}
