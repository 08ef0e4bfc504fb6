import QtQuick
import QtQuick.Dialogs
import Kalvo.App

// Asks where to save a file, and opens as soon as it is made.
Item {
    id: root

    required property KalvoMobile app
    required property url suggestedFile

    Component.onCompleted: dialog.open()

    FileDialog {
        id: dialog

        title: "ファイルの保存"
        acceptLabel: "保存"
        rejectLabel: "キャンセル"
        fileMode: FileDialog.SaveFile
        selectedFile: root.suggestedFile
        onAccepted: root.app.desktop.chooseSavePath(selectedFile)
    }
}
