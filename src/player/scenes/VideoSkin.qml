import QtQuick
import Kalvo.Player
import Kalvo.Stage

Rectangle {
    id: root

    required property VideoScene screen

    color: "#000000"

    ScenePicture {
        objectName: "_vp"
        anchors.fill: parent
        scene: root.screen
    }

    Column {
        anchors.centerIn: parent
        spacing: Theme.gapLarge

        LoadingIndicator {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.screen.loading
            color: Theme.textOnPrimary
        }
        AppText {
            objectName: "videoFailure"
            visible: root.screen.failed
            text: "動画を読み込めませんでした。\nもう一度試すか、「操作」から先へ進んでください。"
            color: Theme.textOnPrimary
            lineHeight: 1.5
            horizontalAlignment: Text.AlignHCenter
        }
        AppButton {
            objectName: "startvideo"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 60
            horizontalPadding: Theme.gapLarge
            visible: root.screen.startvideoVisible
            kind: AppButton.Accent
            iconName: "play"
            text: "動画を再生"
            font.pixelSize: Theme.fontHeading
            onClicked: root.screen.startvideo_clickHandler()
        }
    }
}
