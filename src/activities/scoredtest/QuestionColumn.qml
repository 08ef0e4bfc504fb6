import QtQuick
import Kalvo.Activities
import Kalvo.Stage

// The header, question and description movies, one below the other. The column is laid out for the
// stage on which the test became ready, and is scaled as a whole when the stage's width changes.
Scroller {
    id: root

    required property ScoredTest test
    required property real stageWidth

    readonly property real growth: test.readyStageWidth > 0 ? stageWidth / test.readyStageWidth : 1
    readonly property real swfAreaGroupWidth: width * 0.95 / growth
    readonly property real margin: swfAreaGroupWidth * 0.05
    // On a phone the question must be in sight without scrolling.
    readonly property real gap: Math.min(margin, height / 24 / growth)
    // The test's movies are designed 530 wide.
    readonly property real zoom: test.scaleMode ? (swfAreaGroupWidth - margin) / 530 : 1

    objectName: "swfAreaGroupScroller"
    contentHeight: (column.height + 2 * gap) * growth

    Column {
        id: column

        objectName: "swfAreaGroup"
        x: root.margin * root.growth
        y: root.gap * root.growth
        scale: root.growth
        transformOrigin: Item.TopLeft
        spacing: root.gap
        visible: root.test.question !== null

        SceneQtiQues {
            objectName: "swfArea_header"
            slot: root.test.header
            zoom: root.zoom
        }
        SceneQtiQues {
            objectName: "swfArea_que_group"
            slot: root.test.question
            zoom: root.test.scaleMode && !root.test.loadMode && slot
                  ? root.swfAreaGroupWidth / Math.max(1, slot.size.width) : root.zoom
        }
        SceneQtiQues {
            objectName: "swfArea_des"
            slot: root.test.description
            zoom: root.zoom
        }
    }

    Connections {
        function onQuestionShown() {
            root.cancelFlick();
            root.contentY = 0;
        }

        target: root.test
    }
}
