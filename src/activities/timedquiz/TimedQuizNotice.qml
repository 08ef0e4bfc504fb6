pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kalvo.Activities
import Kalvo.Stage

// The panel while no question stands: the rules with the start button, or a short call.
Item {
    id: root

    required property TimedQuizRound round

    readonly property int frame: round.timeline.currentFrame

    ColumnLayout {
        anchors.fill: parent
        visible: root.frame <= TimedQuizRound.StartFrame
        spacing: Theme.gapSmall

        AppText {
            Layout.fillWidth: true
            text: "12問に挑戦！"
            color: Theme.primary
            font.pixelSize: Theme.fontTitle
            font.bold: true
        }
        Repeater {
            model: [["timer", "1問の持ち時間は10秒です。"],
                    ["sound", "問題は音声でも読み上げます。"],
                    ["bulb", "正解するとランプが点灯します。"]]

            RowLayout {
                id: rule

                required property int index
                required property var modelData

                Layout.fillHeight: true
                spacing: Theme.gap
                opacity: root.frame > 10 + 14 * index ? 1 : 0

                Behavior on opacity { NumberAnimation { duration: 400 } }

                Icon { name: rule.modelData[0]; color: Theme.accentText; size: 28 }
                AppText {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    text: rule.modelData[1]
                    font.pixelSize: root.width < 360 ? Theme.fontBody : Theme.fontHeading
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
        AppButton {
            objectName: "btnStart"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(56, root.height * 0.18)
            kind: AppButton.Primary
            iconName: "play"
            text: "スタート"
            font.pixelSize: Theme.fontTitle
            enabled: root.frame === TimedQuizRound.StartFrame && root.round.ready
            onClicked: root.round.pressStart()
        }
    }

    AppText {
        anchors.centerIn: parent
        visible: root.frame > TimedQuizRound.StartFrame
        text: root.frame === TimedQuizRound.CountDownFrame ? "まもなく始まります" : "そこまで！"
        color: Theme.primary
        font.pixelSize: Theme.fontTitle
        font.bold: true
    }
}
