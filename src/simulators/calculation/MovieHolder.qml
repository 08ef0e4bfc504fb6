import QtQuick
import Kalvo.Simulators
import Kalvo.Stage

// The question or simulation movie, as large as fits, with the slider and the graph laid over it.
Item {
    id: root

    required property CalculationSimulator screen

    clip: true

    DesignStage {
        id: stage

        width: root.screen.movieSize.width
        height: root.screen.movieSize.height

        MovieView {
            objectName: "target_mc"
            movie: root.screen.movie
        }
        AppSlider {
            objectName: "slider1"
            visible: root.screen.sliderShown
            x: root.screen.sliderRect.x
            // A low place in the movie still gives a slider that a finger can hit.
            y: root.screen.sliderRect.y + (root.screen.sliderRect.height - height) / 2
            width: root.screen.sliderRect.width
            height: Math.max(root.screen.sliderRect.height, Theme.touchTarget)
            from: root.screen.sliderMinimum
            to: root.screen.sliderMaximum
            stepSize: root.screen.sliderStep
            snapMode: AppSlider.SnapAlways
            onMoved: root.screen.calculate(value)
            onPressedChanged: if (!pressed) root.screen.calculate(value)
        }
    }
    Item {
        objectName: "grapharea"
        visible: root.screen.graphShown
        x: stage.x
        y: stage.y
        width: stage.width * stage.scale
        height: stage.height * stage.scale

        GraphLayer { zoom: stage.scale; graph: root.screen.graph }
    }
}
