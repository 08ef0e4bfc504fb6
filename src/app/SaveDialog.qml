import QtQuick
import QtQuick.Dialogs
import Kalvo.App
import Kalvo.Stage

// Asks where to save a file, and opens as soon as it is made. Asks before a file is replaced, and says
// so when the file could not be saved.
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
        // The app asks itself, since Qt's own dialog does not: a system dialog would ask a second time.
        // Qt 6.4 describes this property to qmllint without its type.
        options: FileDialog.DontConfirmOverwrite // qmllint disable type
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
        objectName: "replaceQuestion"
        visible: root.app.desktop.fileToReplace !== ""
        title: "同じ名前のファイルがあります"
        message: "「" + root.app.desktop.fileToReplace + "」は既にあります。置き換えますか？"

        AppButton {
            objectName: "keepBtn"
            text: "キャンセル"
            onClicked: root.app.desktop.keepFile()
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
            onClicked: root.failedPath = ""
        }
    }
}
