import QtQuick
import QtQuick.Layouts
import Kalvo.Stage

// Lies over a page that did not load. A web view has no buttons of its own to go on with.
Card {
    id: root

    required property WebView view

    height: row.implicitHeight + 2 * Theme.gapSmall
    visible: view.failed
    elevation: 4

    InputBlocker {}

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.margins: Theme.gapSmall
        anchors.leftMargin: Theme.gap
        spacing: Theme.gapSmall

        Icon {
            name: "warning"
            color: Theme.wrong
        }
        AppText {
            Layout.fillWidth: true
            text: "ページを表示できませんでした。通信状態をご確認ください。"
            font.pixelSize: Theme.fontSmall
        }
        AppButton {
            objectName: "pageBackBtn"
            visible: root.view.canGoBack
            text: "戻る"
            onClicked: root.view.historyBack()
        }
        AppButton {
            objectName: "pageRetryBtn"
            kind: AppButton.Primary
            iconName: "reload"
            text: "再読み込み"
            onClicked: root.view.retry()
        }
    }
}
