import QtQuick
import QtQuick.Layouts
import Kalvo.Stage

// The white bar at the bottom of a screen: where the learner is, or a hint, at its left, and the
// actions at its right. Children are placed in a row.
Rectangle {
    id: root

    default property alias content: row.data

    implicitHeight: Math.max(Theme.touchTarget, row.implicitHeight) + (Window.height < Theme.lowWindow ? 12 : 24)
    color: Theme.surface

    Rectangle {
        width: parent.width
        height: 1
        color: Theme.line
    }
    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        spacing: Theme.gapSmall
    }
}
