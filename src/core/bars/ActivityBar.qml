pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Core
import Kalvo.Stage

Item {
    id: root

    required property ActivityController bar

    height: 108

    BarBase {
        bar: root.bar

        Rectangle {
            objectName: "fill"
            anchors.fill: parent
            color: Theme.primaryDark
            opacity: 0.92
        }

        Row {
            anchors.centerIn: parent
            scale: Math.min(1, root.width / width)

            Repeater {
                // Name, icon, caption, and the handler's name for the trace.
                model: [
                    ["houkiDBBtn", "lawSearch", "法規検索", "houkiDBBtn"],
                    ["houkiSimBtn", "law", "条文学習", "houkiSimulatorBtn"],
                    ["simBtn", "calculator", "シミュレーター", "simulatorBtn"],
                    ["keyDBBtn", "search", "キーワード検索", "keywordDBBtn"],
                    ["quizBtn", "tiles", "クイズ", "quizBtn"],
                    ["miniexpBtn", "bulb", "ミニ解説", "miniExplanationBtn"],
                    ["qtpBtn", "checklist", "確認問題", "qtpSimulatorBtn"],
                    ["workbookBtn", "book", "ワークブック", ""],
                    ["helpBtn", "help", "ヘルプ", "helpBtn"],
                    ["exitBtn", "exit", "終了", "exitBtn"]
                ]

                CaptionButton {
                    required property var modelData

                    objectName: modelData[0]
                    width: root.bar.btnWidth
                    height: root.bar.btnHeight
                    iconName: modelData[1]
                    iconSize: 40
                    text: modelData[2]
                    font.pixelSize: Theme.fontSmall
                    hoverEnabled: true
                    onHoveredChanged: lit = hovered
                    onPressed: lit = true
                    onReleased: lit = false
                    onCanceled: lit = false
                    onClicked: if (modelData[3]) root.bar.traceClick(`control_${modelData[3]}_clickHandler`)
                }
            }
        }
    }
}
