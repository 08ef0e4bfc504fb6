pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Player

// The rectangles and pop-up texts over the scene on show.
Item {
    id: root

    required property var shapes
    required property real popupScale
    readonly property real unit: height / 450

    Repeater {
        model: root.shapes

        Item {
            id: place

            required property EmphasisShape modelData

            x: modelData.rect.x * root.unit
            y: modelData.rect.y * root.unit
            opacity: modelData.alpha
            visible: opacity > 0

            Rectangle {
                visible: !place.modelData.isPopup
                width: place.modelData.rect.width * root.unit
                height: place.modelData.rect.height * root.unit
                color: place.modelData.color
            }
            PopupText {
                objectName: "popup"
                visible: place.modelData.isPopup
                shape: place.modelData
                scale: root.popupScale
            }
        }
    }
}
