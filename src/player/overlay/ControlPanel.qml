pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Player
import Kalvo.Stage

// The open control tab: the lesson's activities above, the playback buttons and counters below.
Rectangle {
    id: root

    required property SceneUI overlay
    required property bool compact
    // The root's time bar lies over the bottom of the panel.
    required property real timeBarHeight
    readonly property var covered: overlay.coveredButtons
    readonly property var hidden: overlay.hiddenButtons
    readonly property bool narrow: width < 620
    readonly property real rowHeight: compact ? 50 : 68
    // Name, icon, caption.
    readonly property var barButtons: [
        ["houkiDBBtn", "lawSearch", "法規検索"],
        ["houkiSimulatorBtn", "law", "条文学習"],
        ["simulatorBtn", "calculator", "シミュレーター"],
        ["keywordDBBtn", "search", "キーワード検索"],
        ["quizBtn", "tiles", "クイズ"],
        ["puzzleBtn", "puzzle", "パズル"],
        ["qtpSimulatorBtn", "checklist", "確認問題"],
        ["workbookBtn", "book", "ワークブック"],
        ["helpBtn", "help", "ヘルプ"],
        ["exitBtn", "exit", "終了"]
    ]

    component Counter: Column {
        property alias caption: captionText.text
        property alias text: valueText.text

        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        AppText {
            id: captionText

            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.textMutedOnPrimary
            font.pixelSize: Theme.fontCaption
        }
        AppText {
            id: valueText

            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.textOnPrimary
            font.pixelSize: root.narrow ? Theme.fontSmall : root.compact ? Theme.fontBody : Theme.fontHeading
        }
    }

    component StepButton: CaptionButton {
        required property int offset

        anchors.verticalCenter: parent.verticalCenter
        width: root.narrow ? 52 : 76
        height: root.rowHeight - 6
        iconSize: root.compact ? 22 : 28
        enabled: !root.covered.includes(objectName)
        onClicked: root.overlay.stepScene(offset)
    }

    height: bar.height + master.height + timeBarHeight
    color: Theme.primaryDark

    InputBlocker {}

    Rectangle {
        id: bar

        objectName: "control_bar"
        width: parent.width
        height: buttons.height + 6
        color: Theme.primary

        Grid {
            id: buttons

            readonly property int count: root.barButtons.length - root.hidden.length

            anchors.centerIn: parent
            columns: root.width / count >= 64 ? count : Math.ceil(count / 2)

            Repeater {
                model: root.barButtons

                CaptionButton {
                    required property var modelData

                    objectName: modelData[0]
                    width: Math.min(104, (root.width - Theme.gapSmall) / buttons.columns)
                    height: root.rowHeight - 6
                    visible: !root.hidden.includes(objectName)
                    iconName: modelData[1]
                    iconSize: root.compact ? 22 : 28
                    text: modelData[2]
                    font.pixelSize: width < 72 ? Theme.fontCaption - 1 : width < 90 ? Theme.fontCaption : Theme.fontSmall
                    ink: objectName === "exitBtn" ? Qt.lighter(Theme.accent, 1.25) : Theme.textOnPrimary
                    onClicked: root.overlay.pressBarButton(objectName)
                }
            }
        }
    }

    Item {
        id: master

        objectName: "master"
        y: bar.height
        width: parent.width
        height: root.rowHeight + (root.compact ? 4 : 10)

        Counter {
            objectName: "tScene"
            x: root.narrow ? Theme.gapSmall : Theme.gapLarge
            caption: "シーン"
            text: root.overlay.sceneCounter
        }
        Counter {
            objectName: "tTime"
            x: parent.width - width - (root.narrow ? Theme.gapSmall : Theme.gapLarge)
            caption: "時間"
            text: root.overlay.minutes
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            // Where there is room, the play button is in the middle.
            anchors.horizontalCenterOffset: root.narrow ? -12 : -42
            height: parent.height
            spacing: root.narrow ? 0 : Theme.gapSmall

            StepButton { objectName: "reloadBtn"; offset: 0; iconName: "reload"; text: "もう一度" }
            StepButton { objectName: "backBtn"; offset: -1; iconName: "first"; text: "前へ" }
            AppButton {
                objectName: "playStopBtn"
                anchors.verticalCenter: parent.verticalCenter
                width: root.narrow ? 56 : 148
                height: root.compact ? Theme.touchTarget : 52
                kind: AppButton.Accent
                iconName: root.overlay.playStopFlag ? "pause" : "play"
                text: root.narrow ? "" : root.overlay.playStopFlag ? "一時停止" : "再生"
                enabled: !root.covered.includes(objectName)
                onClicked: root.overlay.playStopBtn_toggle()
            }
            StepButton { objectName: "nextBtn"; offset: 1; iconName: "last"; text: "次へ" }
        }
    }
}
