pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Player
import Kalvo.Stage

// The open narration tab: the scene's words, and the three text sizes.
Card {
    id: root

    required property OverlayTexts texts
    required property bool compact
    readonly property real padding: compact ? Theme.gapSmall : Theme.gap

    height: Math.max(3 * texts.narrationText.lineHeight, sizes.height) + 2 * padding
    elevation: 4
    border.color: Theme.lineStrong

    InputBlocker {}

    SwipeTextView {
        objectName: "text_mc_txt"
        anchors.fill: parent
        anchors.margins: root.padding
        anchors.leftMargin: root.padding + Theme.gapSmall
        anchors.rightMargin: sizes.width + 2 * root.padding
        source: root.texts.narrationText
    }

    Column {
        id: sizes

        x: parent.width - width - root.padding
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "文字サイズ"
            color: Theme.textMuted
            font.pixelSize: Theme.fontCaption
        }
        Grid {
            columns: root.width < 420 && !root.compact ? 1 : 3
            spacing: 4

            Repeater {
                // Name, caption, the caption's size.
                model: [["small", "小", 13], ["medium", "中", 17], ["large", "大", 22]]

                AppButton {
                    required property var modelData
                    required property int index

                    objectName: `fontSize_${modelData[0]}_btn`
                    width: Theme.touchTarget
                    horizontalPadding: 0
                    kind: index === root.texts.fontSizeChoice ? AppButton.Primary : AppButton.Secondary
                    text: modelData[1]
                    font.pixelSize: modelData[2]
                    onPressed: root.texts.chooseFontSize(index)
                }
            }
        }
    }
}
