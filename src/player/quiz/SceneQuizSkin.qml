pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Player
import Kalvo.Stage

// Keywords on the left, descriptions on the right, and the dragged tile above both.
Rectangle {
    id: root

    required property DDQuiz3 screen
    readonly property bool compact: width < 700
    readonly property real gap: compact ? 6 : Theme.gapSmall
    readonly property int fontSize: compact ? Theme.fontSmall : Theme.fontBody
    readonly property int count: screen.keywords.length
    // The rows share the height for as long as they stay large enough to touch.
    readonly property real rowHeight: Math.max(Theme.touchTarget, Math.min(88, Math.floor((lists.height - 2 + gap) / Math.max(1, count) - gap)))
    // Where the stage fills the window, the overlay's tabs and mascot lie on the quiz.
    readonly property bool sharesWithOverlay: Window.width - width < 290
    property point pointer
    readonly property int target: screen.lifted < 0 ? -1 : descriptions.indexAt(mapToItem(descriptions, pointer))

    component HeaderButton: AppButton {
        kind: AppButton.OnDark
        horizontalPadding: root.compact ? Theme.gapSmall : Theme.gap
        font.pixelSize: root.fontSize
    }

    objectName: "DDQuiz3"
    color: Theme.ground

    AppHeader {
        id: header

        objectName: "header_group"
        width: parent.width
        height: 60
        title: root.compact ? "クイズ" : "キーワードクイズ"
        iconName: "tiles"

        HeaderButton {
            objectName: "btn_reset"
            iconName: root.width < 480 ? "" : "reload"
            text: "やり直す"
            onClicked: root.screen.resetData()
        }
        HeaderButton {
            objectName: "btn_next"
            iconName: root.width < 480 ? "" : "shuffle"
            text: "シャッフル"
            onClicked: root.screen.shuffleData()
        }
        HeaderButton {
            objectName: "btn_close"
            iconName: root.width < 480 ? "" : "exit"
            text: "学習を終了"
            onClicked: root.screen.closeRequested()
        }
    }

    AppText {
        id: hint

        x: lists.x
        y: header.height
        width: lists.width
        height: root.compact ? 30 : 44
        text: root.count > 0 ? "キーワードを、合う説明の上へドラッグしましょう。" : "このレッスンにキーワードはありません。"
        color: Theme.textMuted
        font.pixelSize: root.fontSize
        verticalAlignment: Text.AlignVCenter
    }

    Item {
        id: lists

        objectName: "dragdrop_group"
        anchors.fill: parent
        anchors.topMargin: hint.y + hint.height
        anchors.leftMargin: root.sharesWithOverlay && !root.compact ? 76 : Theme.gapSmall
        anchors.rightMargin: root.sharesWithOverlay && !root.compact ? Theme.gap : Theme.gapSmall
        anchors.bottomMargin: root.sharesWithOverlay && !root.compact ? 62 : Theme.gapSmall

        QuizKeywords {
            id: keywords

            objectName: "word_scrl"
            width: Math.round(parent.width * 0.28)
            height: parent.height
            quiz: root.screen
            rowHeight: root.rowHeight
            spacing: root.gap
            fontSize: root.fontSize
            onPointerMoved: position => root.pointer = mapToItem(root, position)
            onReleased: root.screen.drop(root.target)
        }
        QuizDescriptions {
            id: descriptions

            objectName: "desc_scrl"
            x: keywords.width + root.gap
            width: parent.width - x
            height: parent.height
            quiz: root.screen
            rowHeight: root.rowHeight
            spacing: root.gap
            fontSize: root.fontSize
            growth: root.height / 10
            target: root.target
        }
    }

    KeywordTile {
        objectName: "dragImage"
        x: root.pointer.x - keywords.grip.x
        y: root.pointer.y - keywords.grip.y
        width: keywords.tileWidth
        height: root.rowHeight
        visible: root.screen.lifted >= 0
        label: root.screen.keywords[root.screen.lifted] ?? ""
        fontSize: root.fontSize
        elevation: 8
        opacity: 0.92
    }
}
