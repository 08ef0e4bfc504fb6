import QtQuick
import QtQuick.Templates as T
import Kalvo.AccountForms
import Kalvo.Stage

// Shows a SWFScrollLoader: its content at its scale, in a scroller on a bordered ground.
Rectangle {
    id: root

    required property SWFScrollLoader box
    property color backGroundColor: "#ffffff"
    property real backGroundAlpha: 1
    property color strokeColor: "#999999"
    property real strokeAlpha: 1
    property real weight: 1
    readonly property Item focusedItem: Window.activeFocusItem

    function scrollTo(x: real, y: real) {
        scroller.contentX = Math.max(0, Math.min(x, scroller.contentWidth - scroller.width));
        scroller.contentY = Math.max(0, Math.min(y, scroller.contentHeight - scroller.height));
    }

    function bringIntoView(item: Item) {
        let above = item;
        while (above && above !== content)
            above = above.parent;
        if (!above)
            return;
        const area = item.mapToItem(scroller.contentItem, 0, 0, item.width, item.height);
        scrollTo(Math.min(area.left, Math.max(scroller.contentX, area.right - scroller.width)),
                 Math.min(area.top - Theme.gap, Math.max(scroller.contentY, area.bottom + Theme.gap - scroller.height)));
    }

    color: Qt.alpha(backGroundColor, backGroundAlpha)
    border.color: Qt.alpha(strokeColor, strokeAlpha)
    border.width: weight
    onFocusedItemChanged: bringIntoView(focusedItem)
    // An on-screen keyboard takes height away.
    onHeightChanged: bringIntoView(focusedItem)

    Connections {
        function onScrollRequested(scroll: point) { root.scrollTo(scroll.x, scroll.y); }

        target: root.box
    }

    Scroller {
        id: scroller

        objectName: "_scl"
        anchors.fill: parent
        contentWidth: Math.floor(content.width * content.scale)
        contentHeight: Math.floor(content.height * content.scale)
        flickableDirection: Flickable.AutoFlickIfNeeded
        T.ScrollBar.horizontal: AppScrollBar {}
        onContentXChanged: root.box.noteScroll(Qt.point(contentX, contentY))
        onContentYChanged: root.box.noteScroll(Qt.point(contentX, contentY))

        ScreenLoader {
            id: content

            objectName: "_box"
            y: Math.max(0, (scroller.height - scroller.contentHeight) / 2)
            width: root.box.content ? root.box.content.designSize.width : 0
            height: root.box.content ? root.box.content.designSize.height : 0
            scale: root.box.shownScale
            transformOrigin: Item.TopLeft
            screen: root.box.content
        }
    }
}
