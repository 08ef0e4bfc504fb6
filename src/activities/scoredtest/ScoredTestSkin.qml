pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Activities
import Kalvo.Stage

// The scored test: the question's movies, beside them the options or the review, and the footer.
Rectangle {
    id: root

    required property ScoredTest screen
    readonly property bool ready: screen.currentQueNum >= 0
    readonly property real gap: height < Theme.lowWindow ? Theme.gapSmall : Theme.gap

    color: Theme.ground

    AppHeader {
        id: header

        width: parent.width
        iconName: "exam"
        title: root.screen.titleText || "テスト"
        titleLabel.objectName: "qti_title_txt"
        subtitle: root.screen.queidText
        subtitleLabel.objectName: "qti_queid_txt"

        CloseButton {
            objectName: "bClose"
            onClicked: root.screen.close()
        }
    }

    Card {
        anchors { top: header.bottom; bottom: footer.top; left: parent.left; right: side.left }
        anchors.margins: root.gap

        QuestionColumn {
            anchors.fill: parent
            anchors.margins: 2
            test: root.screen
            stageWidth: root.width
        }
        LoadingIndicator {
            objectName: "loadCheckGroup"
            anchors.centerIn: parent
            visible: !root.ready
            text: "問題を読み込んでいます…"
        }
    }

    Rectangle {
        id: side

        anchors { top: header.bottom; bottom: footer.top; right: parent.right }
        width: root.width * 0.2

        Rectangle {
            width: 1
            height: parent.height
            color: Theme.line
        }
        AppText {
            id: sideCaption

            anchors.horizontalCenter: parent.horizontalCenter
            y: root.gap
            visible: root.ready
            text: root.screen.marked ? "結果と解説" : "解答を選ぶ"
            color: Theme.textMuted
            font.pixelSize: Theme.fontSmall
            font.bold: true
        }
        Item {
            anchors { top: sideCaption.bottom; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            anchors.topMargin: root.gap
            width: parent.width - 20

            OptionPanel {
                objectName: "main_question"
                anchors.fill: parent
                visible: !root.screen.marked
                test: root.screen
            }
            Item {
                objectName: "main_description"
                anchors.fill: parent
                visible: root.screen.marked

                AppListView {
                    objectName: "myList"
                    anchors.fill: parent
                    model: root.screen.reviewRows
                    // The row of the question on show, whichever way it came there.
                    currentIndex: root.screen.currentQueNum
                    delegate: QtiListIconItemRenderer { test: root.screen }
                }
            }
        }
    }

    TestFooter {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        test: root.screen
    }
}
