pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kalvo.Core
import Kalvo.Law
import Kalvo.Stage

// The laws and their ranges, and beside them the choice of a pattern once a range is picked.
GridLayout {
    id: root

    required property LawStudy study
    readonly property bool onForm: study.frame === LawStudy.Form
    readonly property bool low: formCard.height < 420

    columns: width > height ? 2 : 1
    columnSpacing: Theme.gap
    rowSpacing: Theme.gap

    Card {
        objectName: "lawlist"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 45
        Layout.preferredHeight: 45

        AppListView {
            objectName: "lst"
            anchors.fill: parent
            anchors.margins: Theme.gapSmall
            model: root.study.menu

            delegate: MyObjRenderer {
                tree: root.study.menu
                font.bold: depth === 1
                onClicked: root.study.chooseRow(nodeId)
            }
        }
    }

    Card {
        id: formCard

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 55
        Layout.preferredHeight: 55

        Notice {
            anchors.fill: parent
            visible: !root.onForm
            iconName: "book"
            title: "学習する範囲を選びましょう"
            message: "一覧の法令を開いて、範囲をタップしてください。"
        }

        ColumnLayout {
            objectName: "r2"
            anchors.fill: parent
            anchors.margins: root.low ? Theme.gapSmall * 1.5 : Theme.gapLarge
            visible: root.onForm
            spacing: root.low ? Theme.gapSmall : Theme.gap

            AppText {
                text: "学習のしかたを選んでください"
                color: Theme.primary
                font.pixelSize: root.low ? Theme.fontBody : Theme.fontHeading
                font.bold: true
            }
            Repeater {
                model: [
                    ["tiles", "穴埋め", "条文のすべての空欄に語句を入れます。"],
                    ["forward", "順に穴埋め", "空欄を一つずつ開きながら読み進めます。"],
                    ["list", "並べ替え", "分かれた条文を正しい順につなぎます。"]
                ]

                PatternButton {
                    required property int index
                    required property var modelData

                    objectName: "b" + (index + 1)
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.maximumHeight: 104
                    iconName: modelData[0]
                    text: `パターン${index + 1}　${modelData[1]}`
                    description: modelData[2]
                    chosen: root.study.startPattern === index + 1
                    onClicked: root.study.choosePattern(index + 1)
                }
            }
            Item {
                visible: !root.low
                Layout.fillHeight: true
            }
            AppButton {
                objectName: "bStart"
                Layout.alignment: Qt.AlignRight
                Layout.preferredWidth: 200
                kind: AppButton.Primary
                enabled: !root.study.loading
                iconName: "play"
                text: root.study.loading ? "読み込み中…" : "学習を始める"
                onClicked: root.study.startChosenPattern()
            }
        }
    }
}
