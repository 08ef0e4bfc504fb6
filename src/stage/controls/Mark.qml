import QtQuick
import Kalvo.Stage

// ○ for right and × for wrong.
Icon {
    property bool correct: true

    name: correct ? "circle" : "cross"
    color: correct ? Theme.right : Theme.wrong
    weight: 3.2
    size: 32
}
