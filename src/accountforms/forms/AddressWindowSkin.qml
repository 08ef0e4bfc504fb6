pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.AccountForms
import Kalvo.Stage

Rectangle {
    id: root

    required property AddressWindow screen
    property int chosenRow: -1

    component Cells: Row {
        id: cells

        required property var texts
        property color ink: Theme.text

        anchors.verticalCenter: parent.verticalCenter

        Repeater {
            model: 7

            AppText {
                required property int index

                width: [62, 58, 66, 66, 76, 75, 75][index]
                leftPadding: 4
                text: cells.texts[index]
                color: cells.ink
                font.pixelSize: Theme.fontCaption
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }

    component SmallButton: AppButton {
        x: parent.width - width - 10
        width: 60
        height: 30
        font.pixelSize: Theme.fontCaption
    }

    color: Theme.scrim

    InputBlocker {}

    Card {
        objectName: "AddressWindow"
        anchors.centerIn: parent
        width: 518
        height: 334
        // As large as the app area allows, up to where its buttons suit a finger.
        scale: Math.min(1.5, root.width / (width + Theme.gap), root.height / (height + Theme.gap))

        AppText {
            x: 10
            y: 9
            text: "住所選択"
            color: Theme.primary
            font.pixelSize: Theme.fontSmall
            font.bold: true
        }
        SmallButton {
            objectName: "titleCloseBtn"
            y: 2
            width: 30
            kind: AppButton.Quiet
            iconName: "close"
            onClicked: root.screen.close()
        }

        Item {
            anchors.fill: parent
            anchors.topMargin: 32

            AppText {
                x: 10
                y: 10
                width: 392
                text: "該当する住所を選択して[登録ボタン]を押してください。"
                font.pixelSize: Theme.fontCaption
            }
            FieldFrame {
                x: 10
                y: 38
                width: 478
                height: 175
                radius: 0

                Rectangle {
                    id: headings

                    width: parent.width
                    height: 26
                    color: Theme.primary

                    Cells {
                        texts: ["郵便番号", "都道府県", "市区町村", "町域", "都道府県カナ", "市区町村カナ", "町域カナ"]
                        ink: Theme.textOnPrimary
                    }
                }
                AppListView {
                    id: grid

                    objectName: "DG_Addr"
                    anchors.fill: parent
                    anchors.margins: 1
                    anchors.topMargin: headings.height
                    model: root.screen.rows

                    delegate: ListRow {
                        id: row

                        required property var modelData
                        required property int index

                        objectName: "address" + index
                        width: grid.width
                        height: 34
                        highlighted: root.chosenRow === index
                        onClicked: root.chosenRow = index

                        Cells { texts: row.modelData; ink: row.ink }
                    }
                }
            }
            SmallButton {
                objectName: "enterBtn"
                y: parent.height - height - 47
                kind: AppButton.Primary
                text: "登録"
                onClicked: root.screen.enter(root.chosenRow)
            }
            SmallButton {
                objectName: "dismissBtn"
                y: parent.height - height - 15
                text: "閉じる"
                onClicked: root.screen.close()
            }
        }
    }
}
