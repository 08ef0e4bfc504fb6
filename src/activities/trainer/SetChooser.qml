pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kalvo.Activities
import Kalvo.Stage

// The top screen and the form: the subject tree, and beside it what to do next.
GridLayout {
    id: root

    required property Trainer trainer
    readonly property bool onForm: trainer.frame === Trainer.Form
    readonly property bool low: formCard.height < 420

    columns: width > height ? 2 : 1
    columnSpacing: Theme.gap
    rowSpacing: Theme.gap

    Card {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 45
        Layout.preferredHeight: 45

        AppListView {
            objectName: "myList"
            anchors { fill: parent; margins: Theme.gapSmall }
            visible: root.trainer.hasTree
            onVisibleChanged: currentIndex = -1
            model: root.trainer.tree
            delegate: QtpObjRenderer {
                tree: root.trainer.tree
                onClicked: root.trainer.selectRow(index)
            }
        }
        LoadingIndicator {
            anchors.centerIn: parent
            visible: !root.trainer.hasTree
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
            iconName: "checklist"
            title: "解く問題を選びましょう"
            message: "一覧の科目を開いて、問題をタップしてください。\n成績には記録されず、何度でも練習できます。"
        }

        ColumnLayout {
            anchors { fill: parent; margins: root.low ? Theme.gapSmall * 1.5 : Theme.gapLarge }
            visible: root.onForm
            spacing: root.low ? Theme.gapSmall : Theme.gap

            AppText {
                Layout.fillWidth: true
                text: root.trainer.headerText
                color: Theme.primary
                font.pixelSize: Theme.fontHeading
                font.bold: true
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            AppText {
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.gapSmall
                text: root.trainer.hasSet ? "1問ずつ順に出題します。迷ったら、原理や解き方のタブで確かめられます。"
                                          : "一覧で、この科目の問題を選んでください。"
                lineHeight: 1.3
            }
            Column {
                objectName: "r1"

                AppText {
                    text: "今回の取り組み（出題は同じです）"
                    color: Theme.textMuted
                    font.pixelSize: Theme.fontSmall
                }
                AppRadioButton {
                    id: firstOption

                    objectName: "b1"
                    text: "はじめて解く"
                }
                AppRadioButton {
                    objectName: "b2"
                    text: "復習として解く"
                }
            }
            Item { Layout.fillHeight: true }
            AppButton {
                objectName: "bStart"
                Layout.alignment: Qt.AlignRight
                Layout.preferredWidth: 200
                enabled: root.trainer.hasSet
                kind: AppButton.Primary
                iconName: "play"
                text: "学習を始める"
                onClicked: root.trainer.start()
            }
        }
    }

    // Every tap on the tree sets the form up afresh.
    Connections {
        function onChanged() { firstOption.checked = true; }

        target: root.trainer
    }
}
