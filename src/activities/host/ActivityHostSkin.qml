import QtQuick
import Kalvo.Activities
import Kalvo.Stage

Item {
    id: root

    required property ActivityHost screen

    ZoomLayer {
        zoom: root.screen.zoom

        ScreenLoader {
            objectName: "activityMain"
            anchors.fill: parent
            screen: root.screen.activityMain
        }
    }

    Item {
        anchors.fill: parent
        visible: root.screen.activitySub !== null

        InputBlocker {}

        ScreenLoader {
            objectName: "activitySub"
            anchors.fill: parent
            screen: root.screen.activitySub
        }
    }
}
