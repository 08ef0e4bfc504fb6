import QtQuick
import QtQuick.Dialogs
import Kalvo.App
import Kalvo.Stage

// Asks where to save a file, and opens as soon as it is made. Says so when the file could not be saved.
Item {
    id: root

    required property KalvoMobile app
    required property url suggestedFile
    property string failedPath

    Component.onCompleted: dialog.open()

    FileDialog {
        id: dialog

        title: "ファイルの保存"
        acceptLabel: "保存"
        rejectLabel: "キャンセル"
        fileMode: FileDialog.SaveFile
        selectedFile: root.suggestedFile
        onAccepted: root.app.desktop.chooseSavePath(selectedFile, currentFolder)
    }

    Connections {
        function onSaveFailed(path: string) {
            root.failedPath = path;
        }

        target: root.app.desktop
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
            onClicked: root.failedPath = ""
        }
    }
}
