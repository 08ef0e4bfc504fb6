pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Player
import Kalvo.Stage

// The open keyword tab.
Card {
    id: root

    required property OverlayTexts texts
    required property bool compact

    implicitHeight: heading.height + list.contentHeight + Theme.gapSmall
    elevation: 4
    border.color: Theme.lineStrong

    InputBlocker {}

    AppText {
        id: heading

        width: parent.width
        padding: root.compact ? Theme.gapSmall : Theme.gapSmall * 1.5
        text: root.texts.keywords.length > 0 ? "タップして解説を見る" : "このレッスンにキーワードはありません"
        color: Theme.textMuted
        font.pixelSize: root.compact ? Theme.fontCaption : Theme.fontSmall
        horizontalAlignment: Text.AlignHCenter
    }

    Scroller {
        id: list

        objectName: "keyword_sp"
        anchors.fill: parent
        anchors.margins: 1
        anchors.topMargin: heading.height
        anchors.bottomMargin: Theme.gapSmall - 1
        visible: root.texts.keywords.length > 0
        contentHeight: rows.height
        onVisibleChanged: contentY = 0

        Column {
            id: rows

            Repeater {
                model: root.texts.keywords

                ListRow {
                    required property string modelData
                    required property int index
                    property point pressedAt

                    objectName: `la_key_mc${index + 1}`
                    width: list.width
                    horizontalPadding: root.compact ? Theme.gapSmall * 1.5 : Theme.gap
                    text: modelData
                    font.pixelSize: root.compact ? Theme.fontSmall + 1 : Theme.fontBody
                    endIconName: root.compact ? "" : "forward"
                    highlighted: index === root.texts.described
                    onPressed: pressedAt = mapToItem(null, pressX, pressY)
                    onClicked: root.texts.la_mc_key_mc_clickHandler(index, pressedAt, mapToItem(null, pressX, pressY))
                }
            }
        }
    }
}
