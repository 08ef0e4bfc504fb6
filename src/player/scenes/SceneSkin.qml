pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Player
import Kalvo.Stage

// An animation, a keyword panel or a text panel.
Item {
    id: root

    required property SceneObject screen

    objectName: "swfArea"
    clip: true

    Repeater {
        model: root.screen.movies

        MovieView {
            required property Movie modelData

            movie: modelData
            zoom: root.height / 450
        }
    }
    ScenePicture {
        anchors.fill: parent
        scene: root.screen
    }
}
