pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Activities
import Kalvo.Stage

// The top screen and the form: the subject tree, and beside it what to do next.
Item {
    id: root

    required property Trainer trainer
    readonly property bool onForm: trainer.frame === Trainer.Form

    Card {
        id: treeCard

        x: 35
        y: 72.5
        width: 382.5 * root.width / 800
        height: root.height - 144.4

        AppListView {
            objectName: "myList"
            anchors { fill: parent; margins: 1; topMargin: Theme.gapSmall; bottomMargin: Theme.gapSmall }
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
        id: sideCard

        anchors { top: treeCard.top; bottom: treeCard.bottom; left: treeCard.right; right: parent.right }
        anchors { leftMargin: Theme.gap; rightMargin: 35 }

        Column {
            anchors { fill: parent; margins: Theme.gapLarge }
            spacing: Theme.gap

            Rectangle {
                width: 64
                height: 64
                radius: 32
                color: Theme.accentSoft

                Icon {
                    anchors.centerIn: parent
                    name: !root.onForm ? "qanda" : root.trainer.hasSet ? "file" : "folder"
                    color: Theme.accentText
                    size: 34
                }
            }
            AppText {
                width: parent.width
                text: root.onForm ? root.trainer.headerText : "問題を選びましょう"
                color: Theme.primary
                font.pixelSize: Theme.fontHeading
                font.bold: true
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Repeater {
                model: !root.onForm ? ["左の一覧で科目を開き、\n解きたい問題を選びます。", "迷ったら、原理や解き方の\nタブで確かめられます。", "成績には記録されません。\n何度でも練習できます。"]
                     : root.trainer.hasSet ? ["「開始する」を押すと、\n1問ずつ順に出題します。"]
                     : ["左の一覧で、この科目の\n問題を選んでください。"]

                AppText {
                    required property string modelData

                    leftPadding: 32
                    lineHeight: 1.3
                    text: modelData

                    Icon {
                        name: "check"
                        color: Theme.primaryLight
                        size: 20
                    }
                }
            }
            Column {
                objectName: "r1"
                visible: root.onForm
                width: parent.width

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
        }
    }

    AppButton {
        objectName: "bStart"
        anchors { right: sideCard.right; top: sideCard.bottom; topMargin: 14 }
        width: 180
        visible: root.onForm
        enabled: root.trainer.hasSet
        kind: AppButton.Primary
        iconName: "play"
        text: "開始する"
        onClicked: root.trainer.start()
    }

    // Every tap on the tree sets the form up afresh.
    Connections {
        function onChanged() { firstOption.checked = true; }

        target: root.trainer
    }
}
