pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Player
import Kalvo.Stage

Rectangle {
    id: root

    required property FWorkbookView screen

    color: Theme.ground

    InputBlocker {}

    AppHeader {
        id: header

        width: parent.width
        title: "ワークブック"
        iconName: "book"

        AppButton {
            objectName: "printBtn"
            kind: AppButton.Accent
            iconName: "file"
            text: "印刷用に書き出す"
            onClicked: root.screen.workbookPrint()
        }
        CloseButton {
            objectName: "bClose_btn"
            onClicked: root.screen.bClose_btn_downHandler()
        }
    }

    Scroller {
        id: scroller

        objectName: "sceneThumb"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: sheet.height
        onVisibleChanged: contentY = 0

        Column {
            id: sheet

            x: root.width * 0.02
            width: root.width * 0.96
            topPadding: Theme.gap
            bottomPadding: Theme.gapLarge
            spacing: Theme.gap

            Flow {
                width: parent.width
                spacing: Theme.gapLarge

                WorkbookNumber { name: "scoNum"; caption: "レッスン番号"; value: root.screen.page.scoNum }
                WorkbookNumber { name: "chapterNum"; caption: "章"; value: root.screen.page.chapterNum }
                WorkbookNumber { name: "paragraphNum"; caption: "節"; value: root.screen.page.paragraphNum }
                WorkbookNumber { name: "articleNum"; caption: "項"; value: root.screen.page.articleNum }
            }

            Repeater {
                model: root.screen.page.scenes

                WorkbookSceneItem {
                    required property var modelData

                    objectName: "scene_" + sceneNum
                    width: sheet.width
                    sceneNum: modelData.sceneNum
                    title: modelData.title
                    narration: modelData.narration
                    scene: modelData.object
                    snapshotHeight: Math.min(root.height * 0.5, sheet.width * 0.7)
                    inSight: y + height > scroller.contentY && y < scroller.contentY + scroller.height
                }
            }

            WorkbookTable {
                objectName: "keywords"
                width: parent.width
                title: "キーワード解説"

                Repeater {
                    model: root.screen.page.keywords

                    WorkbookKeywordItem {
                        required property var modelData
                        required property int index

                        objectName: "keyword_" + index
                        width: sheet.width
                        hasHeader: index === 0
                        keywordText: modelData.keywordText
                        keywordDesc: modelData.keywordDesc
                    }
                }
            }

            WorkbookTable {
                objectName: "miniExplanations"
                width: parent.width
                visible: root.screen.page.hasMiniExplanations
                title: "ミニ解説"

                Repeater {
                    model: root.screen.page.miniExplanations

                    WorkbookMiniitem {
                        required property string modelData
                        required property int index

                        objectName: "mini_" + index
                        width: sheet.width
                        hasHeader: index === 0
                        title: modelData
                    }
                }
            }
        }
    }

    AlertMsgSkin {
        alert: root.screen.alert
        owner: root.screen
    }
}
