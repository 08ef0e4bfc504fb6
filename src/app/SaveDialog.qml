import QtQuick
import Kalvo.App
import Kalvo.Stage

// Asks where to save a file, and opens as soon as it is made: in the system's own dialog where there
// is one, and in the app's otherwise. Asks before a file is replaced, and says so when the file could
// not be saved, to let the user choose again.
Item {
    id: root

    required property KalvoMobile app
    required property url folder
    required property string name
    property string failedPath
    // Either dialog: both open again with reopen() and close with close().
    readonly property var chooser: dialog.item

    Loader {
        id: dialog

        anchors.fill: parent
        Component.onCompleted: setSource(root.app.desktop.hasSaveDialog ? "SystemSaveDialog.qml" : "AppSaveDialog.qml",
                                         { "app": root.app, "folder": root.folder, "name": root.name })
    }

    Connections {
        function onSavePathChosen() {
            root.chooser.close();
        }

        function onSaveFailed(path: string) {
            root.failedPath = path;
        }

        target: root.app.desktop
    }

    AppPopup {
        objectName: "replaceQuestion"
        visible: root.app.desktop.fileToReplace !== ""
        title: "同じ名前のファイルがあります"
        message: "「" + root.app.desktop.fileToReplace + "」は既にあります。置き換えますか？"

        AppButton {
            objectName: "keepBtn"
            text: "キャンセル"
            onClicked: {
                root.app.desktop.keepFile();
                root.chooser.reopen();
            }
        }
        AppButton {
            objectName: "replaceBtn"
            kind: AppButton.Primary
            text: "置き換える"
            onClicked: root.app.desktop.replaceFile()
        }
    }

    AppPopup {
        objectName: "saveFailed"
        visible: root.failedPath !== ""
        title: "ファイルを保存できませんでした"
        message: "「" + root.failedPath + "」に書き込めませんでした。保存先か名前を変えて、もう一度お試しください。"

        AppButton {
            objectName: "okBtn"
            width: 100
            kind: AppButton.Primary
            text: "OK"
            onClicked: {
                root.failedPath = "";
                root.chooser.reopen();
            }
        }
    }
}
