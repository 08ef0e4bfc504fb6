pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Activities
import Kalvo.Player
import Kalvo.Stage

// A mini explanation's three windows: its text, its image, and over them the list of items.
Item {
    id: root

    required property MiniExplanation screen
    readonly property bool hasItem: screen.currentItemNum >= 0

    WideStage {
        id: stage

        AppHeader {
            objectName: "titleBar_mc"
            width: parent.width
            iconName: "bulb"
            title: root.screen.title
            titleLabel.objectName: "title_txt"
            subtitle: root.hasItem ? "ミニ解説" : ""

            CloseButton {
                objectName: "bClose"
                onClicked: root.screen.close()
            }
        }

        Item {
            id: body

            x: stage.bodyX + Theme.gap
            y: Theme.headerHeight + 10
            width: stage.bodyWidth - 2 * Theme.gap
            height: actions.y - y - 9

            MiniWindow {
                id: textWindow

                objectName: "win_text_mc"
                visible: root.screen.textOpen
                width: body.width * 0.42
                height: body.height
                iconName: "file"
                caption: "解説"
                onCloseClicked: root.screen.textOpen = false

                MoviePane {
                    objectName: "TargetText_sp"
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    slot: root.screen.text
                }
            }
            MiniWindow {
                objectName: "win_image_mc"
                x: textWindow.visible ? textWindow.width + Theme.gap : 0
                visible: root.hasItem
                width: body.width - x
                height: body.height
                iconName: "chart"
                caption: "図"
                closable: false

                MoviePane {
                    objectName: "TargetImg_sp"
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    slot: root.screen.image
                }
                LoadingIndicator {
                    objectName: "loadCheckGroup"
                    anchors.centerIn: parent
                    visible: root.screen.image.movie === null
                }
            }
            Mascot {
                x: (body.width - listWindow.width - width) / 2 - Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                visible: !root.hasItem
                width: 140
            }
            AppText {
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: listWindow.shift
                visible: !root.hasItem && !root.screen.listOpen
                text: "「一覧を開く」から、読みたい項目を選んでください。"
                color: Theme.textMuted
            }
        }

        Row {
            id: actions

            anchors { right: body.right; bottom: parent.bottom; bottomMargin: Theme.gapSmall }
            spacing: Theme.gapSmall

            AppButton {
                objectName: "open_text_btn"
                visible: root.hasItem
                enabled: !root.screen.textOpen
                iconName: "file"
                text: "解説を開く"
                onClicked: root.screen.textOpen = true
            }
            AppButton {
                objectName: "open_list_btn"
                enabled: root.screen.canOpenList
                iconName: "list"
                text: "一覧を開く"
                onClicked: root.screen.listOpen = true
            }
        }

        Rectangle {
            y: Theme.headerHeight
            width: parent.width
            height: parent.height - y
            visible: root.screen.listOpen && root.hasItem
            color: Theme.scrim

            InputBlocker {}
        }
        MiniWindow {
            id: listWindow

            // Leaves room for the mascot.
            readonly property real shift: root.hasItem ? 0 : 80

            objectName: "win_list_mc"
            anchors.centerIn: body
            anchors.horizontalCenterOffset: shift
            visible: root.screen.listOpen
            width: 560
            height: Math.min(body.height, captionHeight + list.contentHeight + Theme.gapSmall)
            iconName: "list"
            caption: "項目を選んでください"
            onCloseClicked: root.screen.listOpen = false

            Scroller {
                id: list

                objectName: "miniexp_list_sp"
                anchors.fill: parent
                contentHeight: rows.height

                Column {
                    id: rows

                    Repeater {
                        model: root.screen.names

                        ListRow {
                            required property int index
                            required property string modelData

                            objectName: "win_list_btn" + (index + 1)
                            width: list.width
                            verticalPadding: 18
                            font.pixelSize: Theme.fontHeading
                            text: modelData
                            iconName: "bulb"
                            endIconName: "forward"
                            highlighted: index === root.screen.currentItemNum
                            onClicked: root.screen.showItem(index)
                        }
                    }
                }
            }
        }
    }
}
