import QtQuick
import Kalvo.Law
import Kalvo.Stage

// The law search: the controls and the grid in the upper half, the picked item in the lower.
Rectangle {
    id: root

    required property HoukiSearch screen

    color: Theme.ground

    SearchHeader {
        id: header

        objectName: "header_houkisearch"
        width: parent.width
        height: root.screen.getHdHeight
        title: "法規検索"
        iconName: "lawSearch"
        titleName: "houkiSearchTitle"
        onCloseRequested: root.screen.close()
    }

    Item {
        id: panel

        readonly property real gap: root.height < 500 ? 6 : Theme.gap
        readonly property bool sideBySide: root.width > root.height

        objectName: "swfArea"
        x: Math.max(gap, Theme.gapSmall)
        y: header.height + gap
        width: parent.width - 2 * x
        height: page.y - y - gap

        SearchControls {
            id: controls

            width: panel.sideBySide ? Math.round(panel.width * 0.42) : panel.width
            height: panel.sideBySide ? panel.height : implicitHeight
            roomy: panel.sideBySide && panel.height > 260
            search: root.screen
        }
        LawGrid {
            x: panel.sideBySide ? controls.width + panel.x : 0
            y: panel.sideBySide ? 0 : controls.height + Theme.gapSmall
            width: panel.width - x
            height: panel.height - y
            search: root.screen
        }
    }

    WebViewItem {
        id: page

        objectName: "lawPage"
        view: root.screen.webView
    }

    Rectangle {
        anchors.fill: page
        visible: root.screen.shownRow < 0

        Notice {
            anchors.fill: parent
            iconName: "lawSearch"
            message: "一覧で選んだ条文が、ここに表示されます。"
        }
    }

    Rectangle {
        y: page.y - height
        width: parent.width
        height: 1
        color: Theme.line
    }
}
