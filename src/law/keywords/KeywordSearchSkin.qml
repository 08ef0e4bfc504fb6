import QtQuick
import Kalvo.Law
import Kalvo.Stage

// Only the header: the root's web view covers the rest once the page has loaded.
Rectangle {
    id: root

    required property KeywordSearch screen

    color: Theme.ground

    SearchHeader {
        objectName: "header_keywordsearch"
        width: parent.width
        height: root.screen.getHdHeight
        title: "キーワード検索"
        iconName: "search"
        titleName: "keywordSearchTitle"
        onCloseRequested: root.screen.close()
    }

    LoadingIndicator {
        anchors.centerIn: parent
        visible: root.screen.loading
    }
}
