import QtQuick
import Kalvo.Player
import Kalvo.Stage

// The stage in the middle of a dark surround, the overlay above it, and the loading clip above all.
Rectangle {
    id: root

    required property LessonPlayer screen

    color: Theme.surround

    ZoomLayer {
        objectName: "sceneContentsGroup"
        zoom: root.screen.zoom

        Rectangle {
            id: stage

            readonly property real unit: height / 450

            objectName: "stage"
            x: root.screen.stage.x
            y: root.screen.stage.y
            width: root.screen.stage.width
            height: root.screen.stage.height
            color: Theme.surface

            ScreenLoader {
                objectName: "sceneMain"
                anchors.fill: parent
                screen: root.screen.scene
            }
            AppText {
                objectName: "sceneTitleTxtField"
                width: parent.width
                height: 24 * stage.unit
                text: root.screen.title
                color: "#000000"
                font.pixelSize: Math.max(1, 18 * stage.unit)
                fontSizeMode: Text.HorizontalFit
                wrapMode: Text.NoWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            EmphasisLayer {
                objectName: "sceneMainAnime"
                anchors.fill: parent
                shapes: root.screen.shapes
                popupScale: root.screen.popupScale
            }
        }
    }

    // Built while the first lesson waits for its scenes, so that it does not delay the lesson's start.
    Loader {
        id: overlay

        objectName: "sceneUI"
        anchors.fill: parent
        visible: root.screen.overlay.visible && !root.screen.loading
    }

    Connections {
        function onWaitBegan() {
            if (!overlay.item)
                overlay.setSource("overlay/SceneOverlay.qml", { "player": root.screen });
        }

        target: root.screen
    }

    LoadingClip {
        objectName: "loadingMc"
        anchors.fill: parent
        visible: root.screen.loading
    }
}
