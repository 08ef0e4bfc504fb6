import QtQuick
import QtQuick.Dialogs
import Kalvo.App

// The system's own save dialog, a window of its own. It closes once a file is chosen, and opens again
// with that file when the user is to choose once more.
Item {
    id: root

    required property KalvoMobile app
    required property url folder
    required property string name

    function reopen() {
        dialog.open();
    }

    function close() {
        dialog.close();
    }

    Component.onCompleted: {
        dialog.currentFolder = folder;
        dialog.selectedFile = app.desktop.saveFile(folder, name);
        dialog.open();
    }

    FileDialog {
        id: dialog

        title: "ファイルの保存"
        acceptLabel: "保存"
        rejectLabel: "キャンセル"
        fileMode: FileDialog.SaveFile
        // The app asks itself, or the system would ask a second time.
        // Qt 6.4 describes this property to qmllint without its type.
        options: FileDialog.DontConfirmOverwrite // qmllint disable type
        onAccepted: root.app.desktop.chooseSaveFile(selectedFile)
        onRejected: root.app.desktop.cancelSave()
    }
}
