pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kalvo.Simulators
import Kalvo.Stage

Rectangle {
    id: root

    required property CalculationSimulator screen
    readonly property bool showsProblem: screen.tabWindow === CalculationSimulator.Problem
    readonly property bool showsSimulator: screen.tabWindow === CalculationSimulator.Simulator
    // A low window has the buttons beside the movie instead of below it.
    readonly property bool compact: height < 560
    readonly property int gap: compact ? Theme.gapSmall : Theme.gap

    component Action: AppButton {
        Layout.fillWidth: root.compact
    }

    color: Theme.ground

    AppHeader {
        id: header

        objectName: "titleBar_mc"
        width: parent.width
        title: "計算シミュレーター"
        iconName: "calculator"

        AppButton {
            objectName: "tab_question_mc"
            enabled: root.screen.ready
            kind: root.showsSimulator ? AppButton.OnDark : AppButton.Accent
            iconName: "help"
            text: "問題"
            onClicked: root.screen.openQuestionTab()
        }
        AppButton {
            objectName: "tab_simulator_mc"
            Layout.rightMargin: Theme.gap
            enabled: root.screen.ready
            kind: root.showsSimulator ? AppButton.Accent : AppButton.OnDark
            iconName: "chart"
            text: root.width < 480 ? "" : "シミュレーション"
            onClicked: root.screen.openSimulationTab()
        }
        CloseButton {
            objectName: "bClose"
            onClicked: root.screen.close()
        }
    }

    Card {
        objectName: "tab_win_mc"
        x: root.gap
        y: header.height + root.gap
        width: (root.compact ? actions.x : root.width) - 2 * root.gap
        height: (root.compact ? root.height : footer.y) - y - root.gap

        MovieHolder {
            anchors.fill: parent
            anchors.margins: 2
            screen: root.screen
        }
        LoadingIndicator {
            anchors.centerIn: parent
            visible: root.screen.loading
        }
    }

    AppFooter {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        visible: !root.compact
    }

    GridLayout {
        id: actions

        x: root.width - width - root.gap
        y: root.compact ? header.height + root.gap : footer.y
        width: root.compact ? 170 : root.width - 2 * root.gap
        height: root.compact ? root.height - header.height - 2 * root.gap : footer.height
        flow: root.compact ? GridLayout.TopToBottom : GridLayout.LeftToRight
        rowSpacing: Theme.gapSmall
        columnSpacing: Theme.gapSmall

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gapSmall

            Mark {
                id: mark

                visible: root.showsProblem && (correct || root.screen.verdict === CalculationSimulator.Wrong)
                correct: root.screen.verdict === CalculationSimulator.Right
            }
            AppText {
                objectName: "status_txt"
                Layout.fillWidth: true
                visible: root.showsProblem
                text: root.screen.statusText
                color: mark.visible ? mark.color : Theme.accentText
                font.pixelSize: Theme.fontHeading
                font.bold: true
            }
            AppText {
                Layout.fillWidth: true
                visible: root.screen.sliderShown
                text: "スライダーを動かすと、値を計算してグラフを描きます。"
                color: Theme.textMuted
                font.pixelSize: Theme.fontSmall
            }
            Item { Layout.fillHeight: true; Layout.fillWidth: !root.showsProblem && !root.screen.sliderShown }
        }
        Action {
            objectName: "explanation_btn"
            visible: root.showsProblem
            enabled: root.screen.ready
            iconName: "bulb"
            text: "解説"
            onClicked: root.screen.showExplanation()
        }
        Action {
            objectName: "answer_btn"
            visible: root.showsProblem
            enabled: root.screen.ready
            kind: AppButton.Primary
            iconName: "check"
            text: "解答する"
            onClicked: root.screen.answer()
        }
        Action {
            objectName: "back_btn"
            visible: root.screen.tabWindow === CalculationSimulator.Explanation
            kind: AppButton.Primary
            iconName: "back"
            text: "問題に戻る"
            onClicked: root.screen.showQuestion()
        }
    }
}
