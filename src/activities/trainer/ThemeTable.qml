pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Activities
import Kalvo.Stage

// The set's theme beside its articles and their points. The item's own article lights up.
// Neighbouring cells overlap by their outline's width, so that they share it.
Scroller {
    id: root

    required property QtpQuestions questions
    readonly property real themeWidth: Math.round(width * 0.18)
    readonly property real articleWidth: Math.round(width * 0.24)

    contentHeight: rows.y + rows.height

    Row {
        id: heading

        objectName: "qtpsummary"
        spacing: -2

        Repeater {
            model: ["テーマ", "項目", "ポイント"]

            ThemeCell {
                required property int index
                required property string modelData

                width: [root.themeWidth, root.articleWidth, rows.width - root.articleWidth + 2][index]
                color: Theme.primarySoft
                text: modelData
                ink: Theme.primary
                font.bold: true
            }
        }
    }

    ThemeCell {
        y: rows.y
        width: root.themeWidth
        height: Math.max(implicitHeight, rows.height)
        color: Theme.ground
        objectName: "theme"
        text: root.questions.theme
        font.bold: true
    }

    Column {
        id: rows

        x: root.themeWidth - 2
        y: heading.height - 2
        width: root.width - x
        spacing: -2

        Repeater {
            model: root.questions.articles

            Rectangle {
                id: row

                required property int index
                required property var modelData
                readonly property bool lit: index + 1 === root.questions.litArticle

                objectName: "qtparticle" + (index + 1)
                width: rows.width
                height: Math.max(root.height < 380 ? 48 : 72, article.implicitHeight, point.implicitHeight)
                color: lit ? Theme.accentSoft : Theme.surface

                Rectangle {
                    z: 1
                    visible: row.lit
                    width: 6
                    height: row.height
                    color: Theme.accent
                }
                ThemeCell {
                    id: article

                    width: root.articleWidth
                    height: row.height
                    objectName: "article"
                    text: row.modelData.label
                    font.bold: true
                }
                ThemeCell {
                    id: point

                    x: root.articleWidth - 2
                    width: row.width - x
                    height: row.height
                    objectName: "point"
                    text: row.modelData.point
                }
            }
        }
    }
}
