import QtQuick
import QtQuick.Layouts
import Kalvo.Simulators
import Kalvo.Stage

// The message line, and the buttons that start, continue and reset a scenario.
RowLayout {
    id: root

    required property NetworkSimulator screen
    required property bool compact
    readonly property ScenarioRunner runner: screen.runner

    component FlowButton: AppButton {
        Layout.preferredWidth: 150
        Layout.fillHeight: true
        kind: AppButton.Primary
    }

    spacing: compact ? 6 : 12

    Card {
        objectName: "msgbar"
        Layout.fillWidth: true
        Layout.fillHeight: true
        color: Theme.accentSoft
        border.color: Theme.accent

        Icon {
            id: sign

            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            // The line's later frame says that the request for the mail is complete.
            name: root.runner.msgbarFrame > 1 ? "mail" : "info"
            color: Theme.accentText
        }
        AppText {
            objectName: "textfield"
            anchors { left: sign.right; right: parent.right; margins: 12 }
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            text: root.runner.message
            font.pixelSize: root.compact ? Theme.fontBody : Theme.fontHeading
        }
    }
    FlowButton {
        objectName: "btnExec"
        visible: !root.runner.finished && (enabled || !root.runner.started)
        enabled: root.screen.execEnabled
        iconName: "play"
        text: "実行"
        onClicked: root.screen.exec()
    }
    FlowButton {
        id: next

        objectName: "btnNext"
        visible: root.runner.nextShown
        rightPadding: 36
        text: "次へ"
        onClicked: root.runner.next()

        Icon {
            x: next.width / 2 + 14
            anchors.verticalCenter: parent.verticalCenter
            name: "forward"
            color: Theme.textOnPrimary
            size: 20
            transform: Translate { id: nudge }

            SequentialAnimation {
                running: next.visible && root.runner.arrowPlays
                loops: 3
                alwaysRunToEnd: true

                NumberAnimation { target: nudge; property: "x"; to: 7; duration: 300; easing.type: Easing.OutQuad }
                NumberAnimation { target: nudge; property: "x"; to: 0; duration: 300; easing.type: Easing.InQuad }
            }
        }
    }
    AppText {
        Layout.preferredWidth: 150
        visible: root.runner.started && !root.runner.nextShown && !root.runner.finished
        horizontalAlignment: Text.AlignHCenter
        text: "通信中…"
        color: Theme.textMuted
    }
    FlowButton {
        objectName: "btnFlow"
        visible: root.runner.finished
        iconName: "reload"
        text: "リセット"
        onClicked: root.screen.reset()
    }
}
