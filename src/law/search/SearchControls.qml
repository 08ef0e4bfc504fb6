import QtQuick
import QtQuick.Layouts
import Kalvo.Law
import Kalvo.Stage

// The choice of the law, the search text, and what the searches have found.
Card {
    id: root

    required property HoukiSearch search
    // There is room for captions and wide margins.
    property bool roomy: false
    readonly property real padding: roomy ? Theme.gap : 6

    component Caption: AppText {
        color: Theme.primary
        font.pixelSize: Theme.fontSmall
        font.bold: true
    }

    implicitHeight: column.implicitHeight + 2 * padding

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: root.padding
        spacing: root.roomy ? Theme.gapSmall : 3

        Caption {
            visible: root.roomy
            text: "法令"
        }
        AppComboBox {
            objectName: "sampleCB1"
            Layout.fillWidth: true
            enabled: count > 0
            model: root.search.laws
            onActivated: index => root.search.pickLaw(index)
        }
        Caption {
            Layout.topMargin: Theme.gapSmall
            visible: root.roomy
            text: "語句（続けて検索すると絞り込めます）"
        }
        RowLayout {
            spacing: Theme.gapSmall

            AppTextField {
                objectName: "taSearchWords"
                Layout.fillWidth: true
                placeholderText: "検索する語句"
                text: root.search.taSearchWords
                onTextChanged: root.search.taSearchWords = text
                onAccepted: root.search.search()
            }
            AppButton {
                objectName: "searchBtn"
                kind: AppButton.Primary
                iconName: "search"
                text: "検索"
                onPressed: root.search.search()
            }
        }
        Item {
            visible: root.roomy
            Layout.fillHeight: true
        }
        RowLayout {
            // Before a search the grid holds the whole law, and no count would be true.
            readonly property bool searched: root.search.searchedWords !== ""

            spacing: Theme.gapSmall

            AppText {
                visible: parent.searched
                leftPadding: 4
                text: "該当"
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
            }
            AppText {
                objectName: "jyouNum"
                visible: parent.searched
                text: root.search.jyouNum
                color: Theme.primary
                font.pixelSize: root.roomy ? Theme.fontTitle : Theme.fontHeading
                font.bold: true
            }
            AppText {
                Layout.fillWidth: true
                text: parent.searched ? "件　" + root.search.searchedWords : ""
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
            AppButton {
                objectName: "resetBtn"
                Layout.fillHeight: !root.roomy
                Layout.maximumHeight: implicitHeight
                iconName: "reload"
                text: "リセット"
                onPressed: root.search.resetSearch()
            }
        }
    }
}
