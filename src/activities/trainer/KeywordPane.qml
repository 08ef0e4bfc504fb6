pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Activities
import Kalvo.Stage

// The item's keywords; each opens its mini explanation.
Scroller {
    id: root

    required property QtpQuestions questions

    contentHeight: column.y + column.height

    Column {
        id: column

        x: (root.width - width) / 2
        y: Theme.gap
        width: Math.min(480, root.width - 2 * Theme.gap)
        spacing: 10

        AppText {
            width: column.width
            bottomPadding: Theme.gapSmall
            horizontalAlignment: Text.AlignHCenter
            text: pieces.count > 0 ? "キーワードを選ぶと、ミニ解説を表示します。" : "この問題には、キーワードはありません。"
            color: Theme.textMuted
        }
        Repeater {
            id: pieces

            model: root.questions.keywords

            ListRow {
                id: piece

                required property int index
                required property string modelData

                objectName: "keyword" + (index + 1)
                width: column.width
                verticalPadding: Theme.gap
                text: modelData
                iconName: "key"
                endIconName: "forward"
                onClicked: root.questions.openKeyword(index)

                background: Card { color: piece.down ? Theme.primarySoft : Theme.ground }
            }
        }
    }
}
