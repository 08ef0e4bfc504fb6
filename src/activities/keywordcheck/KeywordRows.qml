import QtQuick
import Kalvo.Stage

// The scrolling list of the questions or of their results, down to its parent's bottom.
Scroller {
    id: root

    property alias model: rows.model
    property alias delegate: rows.delegate
    property int margin

    anchors.topMargin: Theme.gapSmall
    anchors.bottom: parent.bottom
    width: parent.width
    contentHeight: column.height + margin
    onVisibleChanged: contentY = 0

    Column {
        id: column

        x: root.margin
        width: root.width - 2 * root.margin
        spacing: 6

        Repeater { id: rows }
    }
}
