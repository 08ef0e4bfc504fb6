import QtQuick
import Kalvo.Activities
import Kalvo.Stage

Item {
    id: root

    required property ActivityHost screen

    ZoomLayer {
        zoom: root.screen.zoom
        visible: root.screen.activitySub === null

        ScreenLoader {
            objectName: "activityMain"
            anchors.fill: parent
            screen: root.screen.activityMain
        }
    }

    ScreenLoader {
        objectName: "activitySub"
        anchors.fill: parent
        screen: root.screen.activitySub
    }
}
