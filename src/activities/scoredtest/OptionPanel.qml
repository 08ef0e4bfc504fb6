pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Activities
import Kalvo.Stage

// The six option buttons, of which the question shows as many as it has.
Grid {
    id: root

    required property ScoredTest test

    objectName: "ansNumBtn"
    columns: height < 380 ? 2 : 1
    spacing: Theme.gapSmall

    Repeater {
        model: 6

        NumberButton {
            required property int index

            objectName: "ansNumBtn" + number
            width: (root.width + root.spacing) / root.columns - root.spacing
            number: index + 1
            visible: number <= root.test.optionCount
            chosen: number === root.test.chosenOption
            onClicked: root.test.choose(number)
        }
    }
}
