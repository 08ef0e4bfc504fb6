import QtQuick
import Kalvo.Player
import Kalvo.Stage

// A keyword with its explanation. The cells grow when a text needs more room.
Grid {
    id: root

    required property bool hasHeader
    required property string keywordText
    required property string keywordDesc
    readonly property real cellHeight: Math.max(140, keyword.implicitHeight, description.implicitHeight)

    columns: 2
    spacing: -1

    WorkbookCell {
        objectName: "keywordTitle_workbook"
        width: keyword.width
        visible: root.hasHeader
        isHeader: true
        text: "キーワード"
    }
    WorkbookCell {
        objectName: "descTitle_workbook"
        width: description.width
        visible: root.hasHeader
        isHeader: true
        text: "解説"
    }
    WorkbookCell {
        id: keyword

        objectName: "keywordText"
        width: Math.round(root.width * 30 / 95)
        height: root.cellHeight
        text: root.keywordText
        textFormat: Text.RichText
        font.pixelSize: Theme.fontCaption
    }
    WorkbookCell {
        id: description

        objectName: "keywordDesc"
        width: root.width - keyword.width + 1
        height: root.cellHeight
        text: root.keywordDesc
        textFormat: Text.RichText
    }
}
