pragma ComponentBehavior: Bound
import QtQuick
import Kalvo.Law
import Kalvo.Stage

// The article study: one header, and below it the screen of the current frame.
Rectangle {
    id: root

    required property LawStudy screen
    readonly property bool studying: screen.pattern !== null
    readonly property bool onRecord: screen.frame === LawStudy.Record

    color: Theme.ground

    AppHeader {
        id: header

        objectName: "lawHeader"
        width: parent.width
        iconName: "law"
        title: root.screen.header
        subtitle: root.screen.course

        AppButton {
            objectName: "bTop"
            visible: root.studying
            kind: AppButton.OnDark
            iconName: "list"
            text: "一覧へ"
            onClicked: root.screen.showTop()
        }
        AppButton {
            objectName: "bQuit"
            visible: !root.studying
            kind: AppButton.OnDark
            iconName: root.onRecord ? "back" : "close"
            text: root.onRecord ? "戻る" : "閉じる"
            onClicked: root.onRecord ? root.screen.showTop() : root.screen.close()
        }
    }

    Item {
        anchors.fill: parent
        anchors.margins: root.height < Theme.lowWindow ? Theme.gapSmall : Theme.gap
        anchors.topMargin: header.height + anchors.margins

        Notice {
            objectName: "startScreen"
            anchors.fill: parent
            visible: root.screen.frame === LawStudy.Start
            iconName: "law"
            title: "条文学習"
            message: "穴埋めと並べ替えで、法規の条文を覚えましょう。"

            LoadingIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.screen.loading
            }
            AppButton {
                objectName: "bRecord"
                anchors.horizontalCenter: parent.horizontalCenter
                iconName: "chart"
                text: "成績表"
                onClicked: root.screen.showRecord()
            }
        }
        Notice {
            objectName: "recordScreen"
            anchors.fill: parent
            visible: root.onRecord
            iconName: "chart"
            title: "成績は記録されません"
            message: "条文学習は、何度でも繰り返せる練習です。"
        }
        LawMenu {
            anchors.fill: parent
            visible: root.screen.frame === LawStudy.Top || root.screen.frame === LawStudy.Form
            study: root.screen
        }
    }

    PatternScreen {
        anchors.fill: parent
        anchors.topMargin: header.height
        visible: root.studying
        study: root.screen
    }
}
