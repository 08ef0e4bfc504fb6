import QtQuick
import Kalvo.Player
import Kalvo.Stage

// A scene as it stands in the player, with its number, title and narration.
Card {
    id: root

    required property int sceneNum
    required property string title
    required property string narration
    required property SceneObject scene
    required property real snapshotHeight
    // Scenes out of sight are not painted.
    required property bool inSight

    implicitHeight: narrationText.y + narrationText.height + 20

    AppText {
        objectName: "sceneNum"
        x: Theme.gap
        y: Theme.gap
        text: "シーン " + root.sceneNum
        color: Theme.primary
        font.bold: true
    }

    Item {
        objectName: "itemGroup_swf"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 44
        width: height * 4 / 3
        height: root.snapshotHeight
        clip: true

        ScreenLoader {
            objectName: "sceneImageSwf"
            anchors.fill: parent
            visible: root.inSight
            enabled: false
            screen: root.scene
        }
        AppText {
            objectName: "sceneTitleArea"
            anchors.horizontalCenter: parent.horizontalCenter
            y: font.pixelSize / 6
            text: root.title
            color: "black"
            font.pixelSize: Math.max(1, root.snapshotHeight * 18 / 450)
        }
        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border.color: Theme.line
        }
    }

    AppText {
        id: narrationText

        objectName: "sceneNarText"
        x: Theme.gap
        y: root.snapshotHeight + 60
        width: root.width - 2 * Theme.gap
        text: root.narration
        textFormat: Text.RichText
        lineHeight: 1.3
    }
}
