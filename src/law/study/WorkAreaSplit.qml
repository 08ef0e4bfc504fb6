import QtQuick
import Kalvo.Stage

// How the two work areas share a width: side by side, or one above the other in a narrow window.
QtObject {
    property real width
    property real answerShare: 0.31

    readonly property bool stacked: width < 600
    readonly property real answerWidth: stacked ? width : Math.round(width * answerShare)
    readonly property real questionWidth: stacked ? width : width - answerWidth - Theme.gap
    readonly property real wordingWidth: questionWidth - Theme.gapLarge
    // A press on a tile drags it, so a strip beside the tiles is left to scroll by.
    readonly property real tileRoom: answerWidth - Theme.gapLarge
}
