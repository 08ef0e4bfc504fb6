pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Law
import Kalvo.Stage

// The text assembled so far, and the parts still to choose from.
WorkAreas {
    id: root

    required property OrderingPattern screen

    pattern: screen
    hint: screen.parts.length > 0 ? "条文の順になるようにタップします。" : "正解を表示しています。"
    answerShare: 0.45
    questionSize: Qt.size(0, lawText.height)
    answerHeight: partList.height

    baseQues: AppText {
        id: lawText

        objectName: "lawText"
        width: root.thumbview.width
        padding: 20
        text: root.screen.lawText
        color: "black"
        font.family: Theme.serifFont
        font.pixelSize: 20
        lineHeight: 1.6
    }

    coverMarks: Mark {
        objectName: correct ? "markCorrect" : "markWrong"
        anchors.centerIn: parent
        size: Math.min(parent.height * 0.8, parent.width)
        weight: 2
        opacity: 0.4
        correct: root.screen.markedCorrect
    }

    baseElemAns: Column {
        id: partList

        x: root.thumbview2.width * 0.05
        topPadding: 10
        bottomPadding: 10
        spacing: 20

        Repeater {
            model: root.screen.parts

            LawDDdescription {
                required property var modelData

                objectName: "part" + modelData.number
                width: root.thumbview2.width * 0.9
                label: modelData.label
                onClicked: root.screen.selectDdButton(modelData.number)
            }
        }
    }

    Connections {
        function onPartChosen() { root.revealDownTo(lawText.height); }
        function onPartReturned() { root.thumbview2.contentY = 0; }

        target: root.screen
    }
}
