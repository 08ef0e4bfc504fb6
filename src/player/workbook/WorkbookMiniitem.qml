import QtQuick
import Kalvo.Player

// The title of one mini explanation.
Column {
    id: root

    required property bool hasHeader
    required property string title

    spacing: -1

    WorkbookCell {
        objectName: "keywordTitle_workbook"
        width: root.width
        visible: root.hasHeader
        isHeader: true
        text: "項目"
    }
    WorkbookCell {
        objectName: "keywordText"
        width: root.width
        text: root.title
        font.pixelSize: 20
    }
}
