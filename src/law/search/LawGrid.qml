pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Law
import Kalvo.Stage

// The rows of the law on show, by number and caption.
Card {
    id: root

    required property HoukiSearch search
    readonly property bool low: height < 200
    readonly property real firstColumnWidth: Math.max(100, Math.min(150, width * 0.3))

    // The two columns of the header or of a row.
    component Cells: Item {
        id: cells

        property real split
        property string first
        property string second
        property color ink
        property font font

        AppText {
            width: cells.split - Theme.gapSmall
            height: cells.height
            text: cells.first
            color: cells.ink
            font: cells.font
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.fontCaption
            verticalAlignment: Text.AlignVCenter
        }
        AppText {
            x: cells.split
            width: cells.width - x
            height: cells.height
            text: cells.second
            color: cells.ink
            font: cells.font
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
    }

    Rectangle {
        id: heading

        x: 4
        y: 4
        width: parent.width - 2 * x
        height: root.low ? 22 : 32
        radius: Theme.radiusSmall
        color: Theme.primarySoft

        Cells {
            anchors.fill: parent
            split: root.firstColumnWidth
            first: "　条"
            second: "　見出し"
            ink: Theme.primary
            font.family: Theme.font
            font.pixelSize: Theme.fontSmall
            font.bold: true
        }
    }

    AppListView {
        id: list

        objectName: "sampleDG"
        anchors.fill: parent
        anchors.margins: heading.x
        anchors.topMargin: heading.y + heading.height
        model: root.search.rows
        // Qt loses track of rows that it builds ahead when a search replaces them.
        cacheBuffer: 0

        delegate: ListRow {
            id: row

            required property int index
            required property string articleID
            required property string labelName

            objectName: "item" + index
            width: list.width
            height: root.low ? 36 : Theme.touchTarget
            verticalPadding: 2
            highlighted: root.search.shownRow === index
            onClicked: root.search.showRow(index)

            contentItem: Cells {
                split: root.firstColumnWidth
                first: row.articleID
                second: row.labelName
                ink: row.ink
                font: row.font
            }
        }
    }

    LoadingIndicator {
        anchors.centerIn: list
        visible: root.search.loading
    }

    AppText {
        anchors.centerIn: list
        visible: list.count === 0 && !root.search.loading
        text: root.search.searchedWords !== "" ? "該当する条文はありません。" : "法令を選んでください。"
        color: Theme.textMuted
    }
}
