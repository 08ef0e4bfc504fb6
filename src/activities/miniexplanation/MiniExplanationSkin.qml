pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Activities
import Kalvo.Player
import Kalvo.Stage

// A mini explanation's three windows: its text, its image, and over them the list of items.
ActivityFrame {
    id: root

    required property MiniExplanation screen
    readonly property bool hasItem: screen.currentItemNum >= 0
    readonly property bool stacked: width < 600 && height > width
    readonly property int gap: compact ? Theme.gapSmall : Theme.gap

    iconName: "bulb"
    title: screen.title
    header.objectName: "titleBar_mc"
    header.titleLabel.objectName: "title_txt"
    header.subtitle: hasItem ? "ミニ解説" : ""
    closeButton.objectName: "bClose"
    closeButton.onClicked: screen.close()

    actions: [
        AppButton {
            objectName: "open_text_btn"
            visible: root.hasItem
            enabled: !root.screen.textOpen
            kind: root.compact ? AppButton.OnDark : AppButton.Secondary
            iconName: "file"
            text: "解説を開く"
            onClicked: root.screen.textOpen = true
        },
        AppButton {
            objectName: "open_list_btn"
            enabled: root.screen.canOpenList
            kind: root.compact ? AppButton.OnDark : AppButton.Secondary
            iconName: "list"
            text: "一覧を開く"
            onClicked: root.screen.listOpen = true
        }
    ]

    Item {
        id: body

        anchors { fill: parent; margins: root.gap }

        MiniWindow {
            id: textWindow

            objectName: "win_text_mc"
            visible: root.screen.textOpen
            width: root.stacked ? body.width : body.width * 0.42
            height: root.stacked ? body.height * 0.42 : body.height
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
            x: textWindow.visible && !root.stacked ? textWindow.width + root.gap : 0
            y: textWindow.visible && root.stacked ? textWindow.height + root.gap : 0
            visible: root.hasItem
            width: body.width - x
            height: body.height - y
            iconName: "chart"
            caption: "図"
            closable: false

            MoviePane {
                objectName: "TargetImg_sp"
                x: (parent.width - width + 10) / 2
                // Beside the text, a low window still shows the whole of a square picture.
                width: Math.min(parent.width - 10, textWindow.visible ? parent.height + 10 : Infinity)
                height: parent.height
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
            visible: listWindow.shift > 0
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

    Rectangle {
        anchors.fill: parent
        visible: root.screen.listOpen && root.hasItem
        color: Theme.scrim

        InputBlocker {}
    }
    MiniWindow {
        id: listWindow

        // Leaves room for the mascot.
        readonly property real shift: root.hasItem || body.width < 740 ? 0 : 80

        objectName: "win_list_mc"
        anchors.centerIn: body
        anchors.horizontalCenterOffset: shift
        visible: root.screen.listOpen
        width: Math.min(560, body.width)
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
                        verticalPadding: Theme.gap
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
